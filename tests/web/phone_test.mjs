// Windows keep their stored place and size where the page has room for all
// of them. Where it has not (a phone, a browser zoomed in), a window's
// controls stand in one column: text of at least 16 CSS pixels, targets of
// at least 44 x 44, nothing to scroll sideways, and the quiz is played by
// touch from the first question to the end.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';

import {kQuestionOrder, startBrowser} from './support/quiz_page.mjs';

const kScreens = [
  {name: 'a phone held upright', options: {viewport: {width: 360, height: 640}, deviceScaleFactor: 3, isMobile: true, hasTouch: true}},
  {name: 'a small phone', options: {viewport: {width: 320, height: 568}, deviceScaleFactor: 2, isMobile: true, hasTouch: true}},
  // A 1280 x 800 desktop zoomed to 200 %: half as many CSS pixels, each twice as large.
  {name: 'a desktop zoomed to 200 %', options: {viewport: {width: 640, height: 400}, deviceScaleFactor: 2, hasTouch: true}},
];
const kSmallestText = 16;
const kSmallestTarget = 44;

// The size each piece of text shows at, in CSS pixels: its font size times
// any scaling of it and the elements around it.
async function textSizes(locator) {
  return locator.evaluateAll((nodes) => nodes.filter((node) => node.checkVisibility() && node.textContent.trim()).map((node) => {
    let scale = 1;
    for (let around = node; around; around = around.parentElement) {
      const transform = getComputedStyle(around).transform;
      if (transform !== 'none') scale *= new DOMMatrix(transform).a;
    }
    return {text: node.textContent, size: parseFloat(getComputedStyle(node).fontSize) * scale};
  }));
}

async function expectReadable(locator, what) {
  const sizes = await textSizes(locator);
  assert.ok(sizes.length > 0, `no text of ${what} shows`);
  for (const {text, size} of sizes) assert.ok(size >= kSmallestText, `"${text}" in ${what} shows at ${size} px`);
}

async function expectTargets(locator, what) {
  const count = await locator.count();
  assert.ok(count > 0, `no ${what} shows`);
  for (let index = 0; index < count; ++index) {
    const box = await locator.nth(index).boundingBox();
    assert.ok(box.width >= kSmallestTarget && box.height >= kSmallestTarget,
        `${what} ${index + 1} is ${box.width} x ${box.height} px`);
  }
}

// Neither the page nor the desktop on it (which scrolls down to the rest of
// a long window) is wider than what shows of it.
async function expectNoSidewaysScrolling(quiz, what) {
  const scrollers = await quiz.page.evaluate(() => [document.scrollingElement, document.getElementById('desktop')].map(
      (scroller) => ({width: scroller.scrollWidth, visible: scroller.clientWidth})));
  for (const {width, visible} of scrollers) {
    assert.ok(width <= visible, `${what}: ${width} px of content in ${visible} px`);
  }
}

async function expectOneColumnWindow(quiz, caption) {
  const window = quiz.window(caption);
  await window.waitFor({state: 'visible'});
  await expectNoSidewaysScrolling(quiz, caption);
  await quiz.expectWhollyVisible(window.locator('.title-bar'), `the title bar of ${caption}`);
  await expectReadable(window.locator('.caption, legend, .answer span, .button:not([hidden]), .label:not([hidden])'), caption);
  await expectTargets(window.locator('.answer'), `an answer of ${caption}`);
  await expectTargets(window.getByRole('button', {name: 'Schließen'}), `the close control of ${caption}`);
  const controls = await window.locator('.client > :not([hidden])').evaluateAll((nodes) =>
    nodes.map((node) => node.getBoundingClientRect()).sort((a, b) => a.top - b.top));
  for (let index = 1; index < controls.length; ++index) {
    assert.ok(controls[index].top >= controls[index - 1].bottom, `the controls of ${caption} are not in one column`);
  }
}

describe('window layout', () => {
  let browser;
  before(async () => { browser = await startBrowser(); });
  after(async () => { await browser.stop(); });

  it('keeps the stored place and size where the page has room', async () => {
    const quiz = await browser.open({viewport: {width: 1280, height: 720}});
    const form1 = quiz.window('Form1');
    const frame = await form1.boundingBox();
    assert.deepEqual([frame.x, frame.y], [495, 179], 'Form1 is not at its stored place');
    const client = await form1.locator('.client').boundingBox();
    assert.deepEqual([client.width, client.height], [599, 398], 'the client area is not the stored size');
    const button = await form1.getByRole('button', {name: 'Button1'}).boundingBox();
    assert.deepEqual([button.x - client.x, button.y - client.y, button.width, button.height], [453, 321, 105, 39],
        'Button1 is not at its stored place and size');
    assert.equal((await textSizes(form1.locator('legend')))[0].size, 15, 'the desktop text size changed');
    await quiz.close();
  });

  for (const screen of kScreens) {
    it(`lays the windows out in one column and plays by touch on ${screen.name}`, async () => {
      const quiz = await browser.open(screen.options);
      const choices = {Form1: 0, Form2: 2, Form3: 1};
      for (const caption of kQuestionOrder) {
        await expectOneColumnWindow(quiz, caption);
        const window = quiz.window(caption);
        await expectTargets(window.getByRole('button', {name: 'Button1'}), `Button1 of ${caption}`);

        await quiz.tap(window.locator('.answer').nth(choices[caption]));
        assert.equal((await quiz.contents(caption)).chosen, choices[caption]);
        await quiz.tap(window.getByRole('button', {name: 'Button1'}));
        const notice = quiz.notice();
        await notice.waitFor({state: 'visible'});
        await quiz.expectWhollyVisible(notice, `the notice over ${caption}`);
        await expectReadable(notice.locator('.caption, .notice-text, button'), `the notice over ${caption}`);
        await expectTargets(notice.getByRole('button'), 'a button of the notice');
        await quiz.tap(notice.getByRole('button', {name: 'OK'}));
        await notice.waitFor({state: 'detached'});
      }
      await expectOneColumnWindow(quiz, 'Form1');
      assert.equal(await quiz.resultLine(), 'Sie haben 2 Punkte erreicht!');

      await quiz.tap(quiz.window('Form1').getByRole('button', {name: 'Schließen'}));
      await quiz.expectEnded();
      await expectReadable(quiz.page.locator('#status'), 'the closing line');
      await quiz.close();
    });
  }
});
