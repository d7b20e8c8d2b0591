// A blind player's whole game on the Qt front end, heard through Debian's
// screen reader Orca: every window with its question, the focused answer
// with its state and position, Button1, each notice, and the score, which
// must be spoken when the result view appears, without any further key.
import {after, before, describe, it} from 'node:test';

import {kQuestions, kResultSentence, playByEar} from './support/game_by_ear.mjs';
import {OrcaSession} from './support/orca_session.mjs';

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set; run the Orca tests through ctest (make test)`);
  return value;
}

// What Orca says as a question window comes to the front and the focus
// lands on its first answer.
function windowAppears({window, question, answers}, state) {
  return [`${window} frame`, `${question} panel`, answers[0], `${state} radio button`, '1 of 4'];
}

function steps() {
  const played = [];
  let keys = [];
  for (const [step, asked] of kQuestions.entries()) {
    played.push({keys, hear: windowAppears(asked, 'not selected')});
    // Arrows move the focus among the answers without choosing; Space chooses.
    for (let answer = 1; answer <= asked.chosen; ++answer) {
      played.push({keys: ['Down'], hear: [asked.answers[answer], 'not selected radio button',
        `${answer + 1} of 4`]});
    }
    played.push({keys: ['space'], hear: [/^selected$/]});
    played.push({keys: ['Tab'], hear: ['Button1 push button']});
    // Enter on the focused button answers; the notice comes with the focus on OK.
    played.push({keys: ['Return'], hear: ['alert project1', `${asked.notice}.`, 'OK push button'],
      once: [asked.notice]});
    keys = ['Return'];
    if (step === kQuestions.length - 1) {
      played.push({keys, hear: [...windowAppears(kQuestions[0], 'selected'), kResultSentence],
        once: [kResultSentence]});
    }
  }
  return played;
}

describe('Orca on the Qt front end', () => {
  let orca;
  before(async () => { orca = await OrcaSession.start(); });
  after(async () => { await orca?.stop(); });

  it('speaks a whole game played with the keyboard, ending with the score', async () => {
    orca.run(required('QUIZ_PROGRAM'), [], {QUIZ_FRONTEND: 'qt'});
    await playByEar(orca, steps());
  });
});
