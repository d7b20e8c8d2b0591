// The notice is modal: the window beneath takes no input while it is open,
// and the next window waits until it is dismissed. Zooming, turning a phone
// or resizing the browser while it is open keeps all of it, OK included, on
// the page.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';

import {startBrowser} from './support/quiz_page.mjs';

async function centreOf(locator) {
  const box = await locator.boundingBox();
  return [box.x + box.width / 2, box.y + box.height / 2];
}

// Each case opens the notice at the first size, then goes through the rest
// (zooming in or out of a desktop, turning a phone) and taps OK at the end.
const kViewportChanges = [
  {name: 'a desktop zoomed in to 300 % and 400 %', sizes: [[1920, 1080], [640, 360], [480, 270]]},
  {name: 'a phone turned sideways and back', sizes: [[360, 640], [640, 360], [360, 640]]},
  {name: 'a phone turned sideways and zoomed', sizes: [[360, 640], [640, 360], [480, 270], [320, 568]]},
  {name: 'a small window made large', sizes: [[480, 270], [1920, 1080]]},
  {name: 'a desktop browser narrowed and lowered', sizes: [[1280, 800], [700, 800], [700, 300], [1280, 800]]},
];

describe('the notice', () => {
  let browser;
  before(async () => { browser = await startBrowser(); });
  after(async () => { await browser.stop(); });

  it('blocks the window beneath until dismissed, then the next window follows', async () => {
    const quiz = await browser.open();
    const form1 = quiz.window('Form1');
    const secondAnswer = await centreOf(form1.locator('.answer').nth(1));
    const button = await centreOf(form1.getByRole('button', {name: 'Button1'}));

    await quiz.chooseByMouse('Form1', 0);
    await quiz.clickButton('Form1');
    assert.equal((await quiz.readNotice()).text, 'Korrekt');

    // Clicks and keys aimed at Form1 while the notice is open.
    await quiz.page.mouse.click(...secondAnswer);
    await quiz.page.mouse.click(...button);
    await quiz.page.waitForTimeout(300);
    assert.equal((await quiz.contents('Form1')).chosen, 0, 'an answer beneath the notice was changed');
    assert.equal(await quiz.notice().count(), 1, 'a second notice opened');
    assert.deepEqual(await quiz.visibleWindows(), ['Form1'], 'the next window came before the notice was dismissed');
    assert.equal(await quiz.notice().getByRole('button', {name: 'OK'}).evaluate((ok) => ok === document.activeElement), true,
        'OK has the focus');

    await quiz.dismissNotice('ok');
    await quiz.window('Form2').waitFor({state: 'visible'});
    assert.deepEqual(await quiz.visibleWindows(), ['Form2']);
    // The clicks beneath the notice did not count later either.
    assert.equal(await quiz.notice().count(), 0);
    assert.equal((await quiz.contents('Form1')).chosen, 0);
    await quiz.close();
  });

  for (const change of kViewportChanges) {
    it(`stays wholly on the page and takes a tap on OK: ${change.name}`, async () => {
      const [first, ...later] = change.sizes;
      const quiz = await browser.open({viewport: {width: first[0], height: first[1]}, hasTouch: true});
      await quiz.tap(quiz.window('Form1').locator('.answer').nth(1));
      await quiz.tap(quiz.window('Form1').getByRole('button', {name: 'Button1'}));
      assert.equal((await quiz.readNotice()).text, 'Falsch');
      const ok = quiz.notice().getByRole('button', {name: 'OK'});
      for (const [width, height] of [first, ...later]) {
        await quiz.resizeViewport(width, height);
        await quiz.expectWhollyVisible(quiz.notice(), `the notice at ${width} x ${height}`);
        await quiz.expectWhollyVisible(ok, `OK at ${width} x ${height}`);
      }
      await quiz.tap(ok);
      await quiz.notice().waitFor({state: 'detached'});
      await quiz.window('Form2').waitFor({state: 'visible'});
      await quiz.expectWhollyVisible(quiz.window('Form2').locator('.title-bar'), 'the title bar of Form2');
      await quiz.close();
    });
  }
});
