// The five games every front end plays: each window's caption, question and
// answers, each notice's title and text, the result sentence, Button1 gone.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';

import {kProgramName, kQuestionOrder, kWindows, startBrowser} from './support/quiz_page.mjs';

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
      let score = 0;
      for (const [step, caption] of kQuestionOrder.entries()) {
        assert.deepEqual(await quiz.visibleWindows(), [caption], `only ${caption} shows`);
        const {question, answers} = kWindows[caption];
        assert.deepEqual(await quiz.contents(caption), {question, answers, chosen: -1});

        const choice = game.choices[step];
        if (choice >= 0) {
          await quiz.chooseByMouse(caption, choice);
          assert.equal((await quiz.contents(caption)).chosen, choice);
        }
        await quiz.clickButton(caption);
        const right = choice === kWindows[caption].right;
        if (right) ++score;
        assert.deepEqual(await quiz.readNotice(), {title: kProgramName, text: right ? 'Korrekt' : 'Falsch'});
        await quiz.dismissNotice(game.dismiss[step]);
      }

      assert.deepEqual(await quiz.visibleWindows(), ['Form1']);
      assert.equal(await quiz.resultLine(), `Sie haben ${score} Punkte erreicht!`);
      assert.equal(await quiz.window('Form1').getByRole('button', {name: 'Button1'}).count(), 0, 'Button1 is gone');
      // The first answer stays chosen in the result view.
      assert.equal((await quiz.contents('Form1')).chosen, game.choices[0]);
      await quiz.close();
    });
  }
});
