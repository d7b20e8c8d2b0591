// The window whose radio group holds a button and a label of its own
// (programs/grouped_window.cpp, the description every widget set is tested
// with): the page's written window shows them inside the group where the
// program places them, the program takes them over with the press made
// there, and Tab, keys and clicks reach the button.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';

import {siteFolder, startBrowser} from './support/quiz_page.mjs';
import {serveHoldingBack} from './support/static_server.mjs';

// The description's places in the group's client area, which starts
// (300 - 296) / 2 = 2 pixels right of the group's frame and 220 - 200 - 2 =
// 18 pixels below it.
const kInner = {left: 142, top: 148, width: 120, height: 32};
const kNoteCorner = {left: 142, top: 98};

// The site with the program's WebAssembly held back until `release()`.
const heldBackSite = () => serveHoldingBack(siteFolder(), '/grouped_window.wasm');

// Where the label and the button inside the group lie, from the group's
// frame, and the lowest answer's bottom.
function insideGroup(window) {
  return window.evaluate((node) => {
    const group = node.querySelector('fieldset');
    const frame = group.getBoundingClientRect();
    const place = (element) => {
      const box = element.getBoundingClientRect();
      return {left: box.left - frame.left, top: box.top - frame.top, width: box.width, height: box.height,
        text: element.textContent, shown: element.checkVisibility()};
    };
    return {
      inner: place(group.querySelector('button')),
      note: place(group.querySelector('.label')),
      answersEnd: Math.max(...[...group.querySelectorAll('.answer')].map((answer) => answer.getBoundingClientRect().bottom)) -
          frame.top,
      frame: {width: frame.width, height: frame.height},
    };
  });
}

function expectInside(places) {
  const {inner, note, answersEnd, frame} = places;
  assert.deepEqual({...inner, text: undefined}, {...kInner, text: undefined, shown: true}, 'the button is not where the program puts it');
  assert.deepEqual({left: note.left, top: note.top}, kNoteCorner, 'the label is not where the program puts it');
  assert.equal(note.shown, true);
  for (const [name, box] of Object.entries({inner, note})) {
    assert.ok(box.top > answersEnd, `the ${name} is not below the answers`);
    assert.ok(box.left + box.width < frame.width && box.top + box.height < frame.height, `the ${name} is not inside the group`);
  }
}

const noteSays = (quiz, text) => quiz.window('Gruppe').locator('.label', {hasText: new RegExp(`^${text}$`)})
    .waitFor({state: 'visible', timeout: 5000});

describe('controls inside a radio group', () => {
  let browser;
  before(async () => { browser = await startBrowser(); });
  after(async () => { await browser.stop(); });

  it('show in the written window, and the program takes them over with a press made there', async () => {
    const site = await heldBackSite();
    const quiz = await browser.openBlank();
    try {
      await quiz.page.goto(site.url);
      const written = quiz.page.locator('.window[data-written]');
      await written.waitFor({state: 'visible'});
      const writtenPlaces = await insideGroup(written);
      expectInside(writtenPlaces);
      assert.deepEqual([writtenPlaces.inner.text, writtenPlaces.note.text], ['Innen', 'Hinweis']);
      await written.getByRole('button', {name: 'Innen', exact: true}).click();
      await quiz.page.evaluate(() => { window.quizTest = document.querySelector('fieldset button'); });

      site.release();
      await written.waitFor({state: 'detached'});
      await noteSays(quiz, 'Innen 1');
      const takenOver = await insideGroup(quiz.window('Gruppe'));
      expectInside(takenOver);
      assert.deepEqual(takenOver.inner, writtenPlaces.inner, 'the button moved');
      assert.equal(await quiz.page.evaluate(() => document.querySelector('fieldset button') === window.quizTest), true,
          'the button was made anew');
      await quiz.close();
    } finally {
      await site.close();
    }
  });

  it('take the focus after the group\'s answers, and keys and clicks', async () => {
    const quiz = await browser.openBlank();
    await quiz.page.goto(browser.url);
    await quiz.page.locator('.window[data-written]').waitFor({state: 'detached'});
    const grouped = quiz.window('Gruppe');
    await grouped.waitFor({state: 'visible'});
    const focused = () => quiz.page.evaluate(() => document.activeElement.closest('.answer, button')?.textContent ?? '');

    assert.equal(await focused(), 'ja', 'the group has the focus first');
    await quiz.page.keyboard.press('Tab');
    assert.equal(await focused(), 'Innen');
    await quiz.page.keyboard.press('Enter');
    await noteSays(quiz, 'Innen 1');
    await quiz.page.keyboard.press('Space');
    await noteSays(quiz, 'Innen 2');
    await quiz.page.keyboard.press('Shift+Tab');
    assert.equal(await focused(), 'nein', 'Shift+Tab goes back to the answers, none chosen, at the last');
    await quiz.page.keyboard.press('Shift+Tab');
    assert.ok(await quiz.page.evaluate(() => document.activeElement.matches('.title-bar .close')),
        'Shift+Tab from the answers reaches the window\'s close control');
    await quiz.page.keyboard.press('Shift+Tab');
    assert.equal(await focused(), 'Innen', 'Tab goes round the window, the button inside the group last');

    await grouped.getByRole('button', {name: 'Innen', exact: true}).click();
    await noteSays(quiz, 'Innen 3');
    await quiz.close();
  });
});
