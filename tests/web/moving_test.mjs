// Dragging a title bar, with the mouse or a finger, moves the window or the
// notice within the page; the window stays where the player put it.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';

import {startBrowser} from './support/quiz_page.mjs';

const kDesktop = {viewport: {width: 1280, height: 800}, hasTouch: true};

// A point on the title bar's caption, clear of the close control.
async function grip(locator) {
  const box = await locator.locator('.title-bar .caption').boundingBox();
  return {x: box.x + 20, y: box.y + box.height / 2};
}

async function dragByMouse(quiz, from, to) {
  const mouse = quiz.page.mouse;
  await mouse.move(from.x, from.y);
  await mouse.down();
  await mouse.move((from.x + to.x) / 2, (from.y + to.y) / 2, {steps: 4});
  await mouse.move(to.x, to.y, {steps: 4});
  await mouse.up();
}

// A finger put down, moved in steps of 1/60 s, held still at the end for a
// fifth of a second and lifted, through the browser's touch input. (Lifted
// while still moving, it would fling, and the next tap would only stop it.)
async function dragByTouch(quiz, from, to) {
  const session = await quiz.context.newCDPSession(quiz.page);
  let timestamp = Date.now() / 1000;
  const touch = (type, point, after = 1 / 60) => {
    timestamp += after;
    return session.send('Input.dispatchTouchEvent', {type, timestamp, touchPoints: point ? [{x: point.x, y: point.y}] : []});
  };
  await touch('touchStart', from);
  for (let step = 1; step <= 8; ++step) {
    await touch('touchMove', {x: from.x + (to.x - from.x) * step / 8, y: from.y + (to.y - from.y) * step / 8});
  }
  await touch('touchMove', to, 0.1);
  await touch('touchMove', to, 0.1);
  await touch('touchEnd');
  await session.detach();
}

async function place(locator) {
  const box = await locator.boundingBox();
  return {x: box.x, y: box.y};
}

const kWays = [{name: 'the mouse', drag: dragByMouse}, {name: 'a finger', drag: dragByTouch}];

describe('moving windows', () => {
  let browser;
  before(async () => { browser = await startBrowser(); });
  after(async () => { await browser.stop(); });

  for (const way of kWays) {
    it(`moves a window and the notice with ${way.name}, within the page`, async () => {
      const quiz = await browser.open(kDesktop);
      const form1 = quiz.window('Form1');
      const stored = await place(form1);
      const from = await grip(form1);
      await way.drag(quiz, from, {x: from.x - 300, y: from.y - 100});
      assert.deepEqual(await place(form1), {x: stored.x - 300, y: stored.y - 100});

      // Dragged past the page's edge, the window stops at it.
      const again = await grip(form1);
      await way.drag(quiz, again, {x: again.x + 2000, y: again.y + 2000});
      await quiz.expectWhollyVisible(form1, 'Form1 dragged past the corner');
      const corner = await form1.boundingBox();
      assert.deepEqual([corner.x + corner.width, corner.y + corner.height], [1280, 800]);

      await quiz.clickButton('Form1');
      const notice = quiz.notice();
      await quiz.readNotice();
      const opened = await place(notice);
      const noticeGrip = await grip(notice);
      await way.drag(quiz, noticeGrip, {x: 100, y: 100});
      assert.deepEqual(await place(notice), {x: opened.x + 100 - noticeGrip.x, y: opened.y + 100 - noticeGrip.y});
      assert.equal(await notice.getByRole('button', {name: 'OK'}).evaluate((ok) => ok === document.activeElement), true,
          'dragging the notice took the focus from OK');
      await quiz.dismissNotice('ok');
      await quiz.close();
    });
  }

  it('moves the notice by finger on a phone, where the window in one column stays', async () => {
    const quiz = await browser.open({viewport: {width: 360, height: 640}, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
    const form1 = quiz.window('Form1');
    const stored = await place(form1);
    const from = await grip(form1);
    await dragByTouch(quiz, from, {x: from.x + 100, y: from.y + 200});
    assert.deepEqual(await place(form1), stored, 'a window spanning the page moved');

    await quiz.tap(form1.getByRole('button', {name: 'Button1'}));
    const notice = quiz.notice();
    await quiz.readNotice();
    const opened = await place(notice);
    const noticeGrip = await grip(notice);
    await dragByTouch(quiz, noticeGrip, {x: noticeGrip.x, y: noticeGrip.y + 150});
    assert.deepEqual(await place(notice), {x: opened.x, y: opened.y + 150});
    await quiz.tap(notice.getByRole('button', {name: 'OK'}));
    await notice.waitFor({state: 'detached'});
    await quiz.close();
  });

  it('keeps a moved window where the player put it when it shows again', async () => {
    const quiz = await browser.open(kDesktop);
    const form1 = quiz.window('Form1');
    const stored = await place(form1);
    const from = await grip(form1);
    await dragByMouse(quiz, from, {x: from.x - 400, y: from.y - 150});
    const moved = await place(form1);
    assert.deepEqual(moved, {x: stored.x - 400, y: stored.y - 150});
    for (const caption of ['Form1', 'Form2', 'Form3']) {
      await quiz.window(caption).waitFor({state: 'visible'});
      await quiz.clickButton(caption);
      await quiz.readNotice();
      await quiz.dismissNotice('ok');
    }
    await form1.waitFor({state: 'visible'});
    assert.deepEqual(await place(form1), moved, 'the result view is not where Form1 was moved to');
    await quiz.close();
  });
});
