// Windows open at their stored place where the screen has room; on a phone
// held upright (360 x 640) every window and every notice shows whole, and the
// quiz is played by tapping.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';

import {kQuestionOrder, startBrowser} from './support/quiz_page.mjs';

const kPhone = {viewport: {width: 360, height: 640}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

async function assertWhollyVisible(locator, what) {
  const box = await locator.boundingBox();
  assert.ok(box, `${what} does not show`);
  const inside = box.x >= 0 && box.y >= 0 && box.x + box.width <= kPhone.viewport.width &&
      box.y + box.height <= kPhone.viewport.height;
  assert.ok(inside, `${what} does not fit the screen: ${JSON.stringify(box)}`);
}

async function tap(quiz, locator) {
  const box = await locator.boundingBox();
  await quiz.page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

describe('window placement', () => {
  let browser;
  before(async () => { browser = await startBrowser(); });
  after(async () => { await browser.stop(); });

  it('keeps the stored place and size where the screen has room, and fits a smaller screen', async () => {
    const quiz = await browser.open({viewport: {width: 1280, height: 720}});
    const form1 = quiz.window('Form1');
    const frame = await form1.boundingBox();
    assert.deepEqual([frame.x, frame.y], [495, 179], 'Form1 is not at its stored place');
    const client = await form1.locator('.client').boundingBox();
    assert.deepEqual([client.width, client.height], [599, 398], 'the client area is not the stored size');

    // The screen turns into a phone's: the window moves and shrinks as a whole.
    await quiz.page.setViewportSize(kPhone.viewport);
    await assertWhollyVisible(form1, 'Form1 after the screen shrank');
    const scaled = await form1.locator('.client').boundingBox();
    assert.ok(Math.abs(scaled.width / scaled.height - 599 / 398) < 0.01, 'the window was not scaled uniformly');
    await quiz.close();
  });

  it('shows every window and notice whole on a phone and plays by touch', async () => {
    const quiz = await browser.open(kPhone);
    const choices = {Form1: 0, Form2: 2, Form3: 1};
    for (const caption of kQuestionOrder) {
      const window = quiz.window(caption);
      await window.waitFor({state: 'visible'});
      await assertWhollyVisible(window, caption);
      // Scaled down as a whole, the window still holds the text it was laid out for.
      const question = window.locator('legend');
      assert.ok((await question.boundingBox()).width > 0);

      await tap(quiz, window.locator('.answer').nth(choices[caption]));
      assert.equal((await quiz.contents(caption)).chosen, choices[caption]);
      await tap(quiz, window.getByRole('button', {name: 'Button1'}));
      await quiz.notice().waitFor({state: 'visible'});
      await assertWhollyVisible(quiz.notice(), `the notice over ${caption}`);
      await tap(quiz, quiz.notice().getByRole('button', {name: 'OK'}));
      await quiz.notice().waitFor({state: 'detached'});
    }
    await assertWhollyVisible(quiz.window('Form1'), 'the result view');
    assert.equal(await quiz.resultLine(), 'Sie haben 2 Punkte erreicht!');
    await assertWhollyVisible(quiz.window('Form1').locator('.label'), 'the result line');

    await tap(quiz, quiz.window('Form1').getByRole('button', {name: 'Schließen'}));
    await quiz.expectEnded();
    await quiz.close();
  });
});
