// A program that resizes a radio group while its window shows
// (programs/group_resize.cpp): the page moves the very answer elements the
// player sees, with their choice, to where a group of that size has them,
// instead of making them anew.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';

import {startBrowser} from './support/quiz_page.mjs';

// The program's places, in its window's client area.
const kSmall = {left: 16, top: 16, width: 200, height: 150};
const kLarge = {left: 40, top: 24, width: 240, height: 200};

// Where a group sits in its window's client area, and each of its answers
// in the group, with the mark the test left on it.
function layout(group) {
  return group.evaluate((fieldset) => {
    const box = fieldset.getBoundingClientRect();
    const client = fieldset.closest('.client').getBoundingClientRect();
    const answers = [...fieldset.querySelectorAll('.answer')];
    return {
      group: {left: box.left - client.left, top: box.top - client.top, width: box.width, height: box.height},
      answers: answers.map((answer) => {
        const place = answer.getBoundingClientRect();
        return {left: place.left - box.left, top: place.top - box.top, width: place.width, height: place.height};
      }),
      marks: answers.map((answer) => answer.dataset.mark),
      chosen: answers.findIndex((answer) => answer.querySelector('input').checked),
    };
  });
}

// The program changes the page once it has handled the click.
async function switchSize(quiz, group, from) {
  await quiz.window('Form1').getByRole('button', {name: 'Umschalten'}).click();
  await quiz.page.waitForFunction(([fieldset, width]) => fieldset.getBoundingClientRect().width !== width,
      [await group.elementHandle(), from.width], {timeout: 5000})
    .catch(() => assert.fail(`the group is still ${from.width} pixels wide on the page`));
}

describe('a radio group resized while its window shows', () => {
  let browser;
  before(async () => { browser = await startBrowser(); });
  after(async () => { await browser.stop(); });

  it('moves the same answers, chosen one included, with the group and back', async () => {
    const quiz = await browser.open({viewport: {width: 1280, height: 800}});
    const groups = quiz.window('Form1').locator('fieldset');
    const group = groups.nth(0);
    const reference = await layout(groups.nth(1));
    await group.locator('.answer').evaluateAll((answers) => answers.forEach((answer, index) => {
      answer.dataset.mark = String(index);
    }));
    await group.locator('.answer').nth(2).click();
    const small = await layout(group);
    assert.deepEqual(small.group, kSmall);
    assert.equal(small.chosen, 2);
    assert.notDeepEqual(small.answers, reference.answers, 'both sizes place the answers alike: the test shows nothing');

    await switchSize(quiz, group, kSmall);
    const large = await layout(group);
    assert.deepEqual(large.marks, ['0', '1', '2', '3'], 'the answers were made anew');
    assert.equal(large.chosen, 2, 'the choice was lost');
    assert.deepEqual(large.group, kLarge);
    assert.deepEqual(large.answers, reference.answers, 'the answers are not where a group of this size has them');

    await switchSize(quiz, group, kLarge);
    assert.deepEqual(await layout(group), small, 'shrunk back, the group does not look as before');
    await quiz.close();
  });
});
