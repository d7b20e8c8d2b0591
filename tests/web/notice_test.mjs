// The notice is modal: the window beneath takes no input while it is open,
// and the next window waits until it is dismissed.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';

import {startBrowser} from './support/quiz_page.mjs';

async function centreOf(locator) {
  const box = await locator.boundingBox();
  return [box.x + box.width / 2, box.y + box.height / 2];
}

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
});
