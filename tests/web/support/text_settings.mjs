// The text settings low-vision players set, as the browsers keep them: a
// minimum font size, a larger default font size, WCAG 1.4.12's text spacing
// (as the usual bookmarklets and extensions apply it) and forced colours;
// and a game played under them that checks every text on the way.
import assert from 'node:assert/strict';

import {misplacedTexts} from './page_texts.mjs';
import {kQuestionOrder, kWindows} from './quiz_page.mjs';

// How tall the first question's text shows, in CSS pixels: about 18 at the
// usual 15 pixels, 28 or more at 24 (Firefox applies its minimum font size
// where getComputedStyle does not show it).
export function questionTextHeight(page) {
  return page.evaluate(() => {
    const range = document.createRange();
    range.selectNodeContents(document.querySelector('legend'));
    return range.getBoundingClientRect().height;
  });
}

// Plays a game of right answers (in Chromium or Firefox) and checks every
// text in each window, notice and the result view.
export async function playCheckingTexts(quiz, setting) {
  for (const caption of kQuestionOrder) {
    await quiz.expectWindows([caption]);
    assert.deepEqual(await misplacedTexts(quiz.page), [], `${caption} ${setting}`);
    await quiz.chooseByMouse(caption, kWindows[caption].right);
    await quiz.clickButton(caption);
    assert.equal((await quiz.readNotice()).text, 'Korrekt');
    assert.deepEqual(await misplacedTexts(quiz.page), [], `the notice over ${caption} ${setting}`);
    await quiz.dismissNotice('ok');
  }
  await quiz.expectWindows(['Form1']);
  assert.equal(await quiz.resultLine(), 'Sie haben 3 Punkte erreicht!');
  assert.deepEqual(await misplacedTexts(quiz.page), [], `the result view ${setting}`);
}

// Chromium's settings of a profile (its Preferences file), Firefox's prefs.
export const kMinimumFont = {chromium: {webkit: {webprefs: {minimum_font_size: 24, minimum_logical_font_size: 24}}},
  firefox: {'font.minimum-size.x-western': 24}};
export const kDefaultFont = {chromium: {webkit: {webprefs: {default_font_size: 24}}},
  firefox: {'font.size.variable.x-western': 24}};
// Firefox's "override the colours of the page: always".
export const kFirefoxForcedColours = {'browser.display.document_color_use': 2};

// Line height 1.5, letter spacing 0.12 em, word spacing 0.16 em, paragraph
// spacing 2 em, over everything. Run in every new document before its own
// scripts; a style sheet made in script is not the page's inline style, so
// the page's security policy lets it be, as it lets a user's style sheet be.
export function spaceTextOut() {
  const sheet = new CSSStyleSheet();
  sheet.replaceSync('* { line-height: 1.5 !important; letter-spacing: 0.12em !important; ' +
      'word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }');
  document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
}

// How many of the pixels of a PNG screenshot differ clearly from its
// corner's, counted in a page of the browser's own (about:blank, where no
// policy stands in the way of reading an image).
export async function pixelsUnlikeCorner(blankPage, png) {
  return blankPage.evaluate(async (base64) => {
    const image = new Image();
    image.src = `data:image/png;base64,${base64}`;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const {data} = context.getImageData(0, 0, image.width, image.height);
    let unlike = 0;
    for (let at = 0; at < data.length; at += 4) {
      const difference = Math.abs(data[at] - data[0]) + Math.abs(data[at + 1] - data[1]) + Math.abs(data[at + 2] - data[2]);
      if (difference > 96) ++unlike;
    }
    return unlike;
  }, Buffer.from(png).toString('base64'));
}
