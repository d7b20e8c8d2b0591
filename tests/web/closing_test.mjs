// Closing Form1 (in the first question or the result view), Form2 or Form3
// through its close control ends the program; the page says so.
import {after, before, describe, it} from 'node:test';

import {startBrowser} from './support/quiz_page.mjs';

async function answerWithoutChoice(quiz, caption) {
  await quiz.clickButton(caption);
  await quiz.readNotice();
  await quiz.dismissNotice('ok');
}

const kCases = [
  {name: 'Form1 in the first question', answered: [], close: 'Form1'},
  {name: 'Form2', answered: ['Form1'], close: 'Form2'},
  {name: 'Form3', answered: ['Form1', 'Form2'], close: 'Form3'},
  {name: 'Form1 in the result view', answered: ['Form1', 'Form2', 'Form3'], close: 'Form1'},
];

describe('closing a window', () => {
  let browser;
  before(async () => { browser = await startBrowser(); });
  after(async () => { await browser.stop(); });

  for (const step of kCases) {
    it(`${step.name} ends the program`, async () => {
      const quiz = await browser.open();
      for (const caption of step.answered) await answerWithoutChoice(quiz, caption);
      await quiz.window(step.close).waitFor({state: 'visible'});
      await quiz.closeWindow(step.close);
      await quiz.expectEnded();
      await quiz.close();
    });
  }
});
