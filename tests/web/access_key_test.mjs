// `&` in captions on the page (programs/access_keys.cpp shows every caption
// of the table on a button, a group and the group's first answer, a row a
// case): each shows the caption as the toolkit's rule says, which screen
// readers hear, and the element showing it takes its access key, when made
// and when changed.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';

import {readAccessKeyCases} from './support/access_key_cases.mjs';
import {startBrowser} from './support/quiz_page.mjs';

const cases = await readAccessKeyCases();

describe('captions with "&" on the page', () => {
  let browser;
  let quiz;
  before(async () => {
    browser = await startBrowser();
    quiz = await browser.openBlank();
    await quiz.page.goto(browser.url);
    await quiz.page.locator('.window[data-written]').waitFor({state: 'detached'});
    await quiz.window('Zugriffstasten').waitFor({state: 'visible'});
  });
  after(async () => {
    await quiz.close();
    await browser.stop();
  });

  // What a row shows: each element's text, the access key it takes and the
  // name screen readers hear.
  const row = (index) => quiz.page.evaluate((at) => {
    const shown = (element) => ({text: element.textContent, key: element.getAttribute('accesskey') ?? ''});
    const button = document.querySelectorAll('.window button.button')[at];
    const group = document.querySelectorAll('.window fieldset')[at];
    const answer = group.querySelector('.answer');
    return {button: shown(button), group: shown(group.querySelector('legend')), answer: shown(answer)};
  }, index);

  for (const [index, given] of cases.entries()) {
    it(`${given.name}: buttons, groups and answers show "${given.shown}" and take "${given.key}"`, async () => {
      const expected = {text: given.shown, key: given.key};
      assert.deepEqual(await row(index), {button: expected, group: expected, answer: expected});
      const window = quiz.window('Zugriffstasten');
      assert.equal(await window.getByRole('button', {name: given.shown, exact: true}).nth(0).count(), 1);
      assert.equal(await window.getByRole('radiogroup', {name: given.shown, exact: true}).nth(0).count(), 1);
      assert.equal(await window.getByRole('radio', {name: given.shown, exact: true}).nth(0).count(), 1);
    });
  }

  it('a caption changed while the window shows follows the same rule', async () => {
    await quiz.window('Zugriffstasten').getByRole('button', {name: 'Umkehren', exact: true}).click();
    const last = cases[cases.length - 1];
    await quiz.page.waitForFunction((text) => document.querySelector('.window button.button').textContent === text,
        last.shown, {timeout: 5000});
    for (const [index, given] of [...cases].reverse().entries()) {
      const expected = {text: given.shown, key: given.key};
      assert.deepEqual(await row(index), {button: expected, group: expected, answer: expected}, given.name);
    }
  });
});
