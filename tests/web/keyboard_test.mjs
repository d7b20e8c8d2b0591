// The whole quiz played with the keyboard alone, as on the desktop: Tab and
// Shift+Tab go round the window's controls and its close control, arrows
// move among the answers, Space chooses and presses, Enter presses the
// button and the notice's OK; the close control ends the program.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';

import {startBrowser} from './support/quiz_page.mjs';

async function focused(quiz) {
  return quiz.page.evaluate(() => {
    const element = document.activeElement;
    if (element.matches('input[type=radio]')) return `answer ${element.parentElement.textContent}`;
    return `${element.tagName.toLowerCase()} ${element.getAttribute('aria-label') ?? element.textContent}`;
  });
}

// Presses the focused button with `press`, expects "Korrekt" and dismisses
// the notice with `dismiss`.
async function confirmRightAnswer(quiz, press, dismiss) {
  await quiz.page.keyboard.press(press);
  assert.equal((await quiz.readNotice()).text, 'Korrekt');
  await quiz.page.keyboard.press(dismiss);
  await quiz.notice().waitFor({state: 'detached'});
}

describe('keyboard only', () => {
  let browser;
  before(async () => { browser = await startBrowser(); });
  after(async () => { await browser.stop(); });

  it('plays from the first question to the result', async () => {
    const quiz = await browser.open();
    const keys = quiz.page.keyboard;

    // Form1: the window opens with the focus on its first answer.
    assert.equal(await focused(quiz), 'answer eine Augenerkrankung');
    await keys.press('Space');
    assert.equal((await quiz.contents('Form1')).chosen, 0);
    await keys.press('Tab');
    assert.equal(await focused(quiz), 'button Button1');
    await keys.press('Tab');
    assert.equal(await focused(quiz), 'button Schließen');
    await keys.press('Tab');
    assert.equal(await focused(quiz), 'answer eine Augenerkrankung', 'Tab goes round the window');
    await keys.press('Shift+Tab');
    assert.equal(await focused(quiz), 'button Schließen');
    await keys.press('Shift+Tab');
    assert.equal(await focused(quiz), 'button Button1');
    await confirmRightAnswer(quiz, 'Enter', 'Enter');

    // Form2: arrows move the choice; Space presses the button.
    await quiz.window('Form2').waitFor({state: 'visible'});
    assert.equal(await focused(quiz), 'answer ein Tier');
    await keys.press('ArrowDown');
    await keys.press('ArrowDown');
    assert.equal((await quiz.contents('Form2')).chosen, 2);
    await keys.press('ArrowUp');
    await keys.press('ArrowUp');
    assert.equal((await quiz.contents('Form2')).chosen, 0);
    await keys.press('Tab');
    await confirmRightAnswer(quiz, 'Space', 'Escape');

    // Form3: Shift+Tab from the answers comes round, past the close
    // control, to the button.
    await quiz.window('Form3').waitFor({state: 'visible'});
    await keys.press('ArrowDown');
    assert.equal((await quiz.contents('Form3')).chosen, 1);
    await keys.press('Shift+Tab');
    assert.equal(await focused(quiz), 'button Schließen');
    await keys.press('Shift+Tab');
    assert.equal(await focused(quiz), 'button Button1');
    await confirmRightAnswer(quiz, 'Enter', 'Enter');

    await quiz.window('Form1').waitFor({state: 'visible'});
    assert.equal(await quiz.resultLine(), 'Sie haben 3 Punkte erreicht!');
    assert.deepEqual(await quiz.visibleWindows(), ['Form1']);

    // The result view: the answers and the close control are left; Enter on
    // the close control ends the program.
    assert.equal(await focused(quiz), 'answer eine Augenerkrankung');
    await keys.press('Tab');
    assert.equal(await focused(quiz), 'button Schließen');
    await keys.press('Enter');
    await quiz.expectEnded();
    await quiz.close();
  });
});
