// The five games every front end plays: each window's caption, question and
// answers, each notice's title and text, the result sentence, Button1 gone.
import {after, before, describe, it} from 'node:test';

import {startBrowser} from './support/quiz_page.mjs';

// Chosen answers (-1: none) for Form1..Form3, how each notice is dismissed.
const kGames = [
  {name: 'all right', choices: [0, 0, 1], dismiss: ['ok', 'ok', 'ok']},
  {name: 'all wrong', choices: [1, 2, 0], dismiss: ['escape', 'escape', 'escape']},
  {name: 'only the third right', choices: [3, 1, 1], dismiss: ['close', 'close', 'close']},
  {name: 'none chosen', choices: [-1, -1, -1], dismiss: ['enter', 'enter', 'enter']},
  {name: 'right, wrong, right', choices: [0, 3, 1], dismiss: ['ok', 'escape', 'close']},
];

describe('five games in Chromium', () => {
  let browser;
  before(async () => { browser = await startBrowser(); });
  after(async () => { await browser.stop(); });

  for (const game of kGames) {
    it(game.name, async () => {
      const quiz = await browser.open();
      await quiz.playGame(game);
      await quiz.close();
    });
  }
});
