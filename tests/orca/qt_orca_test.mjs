// A blind player's whole game on the Qt front end, heard through Debian's
// screen reader Orca: every window with its question, the focused answer
// with its state and position, Button1, each notice, and the score, which
// must be spoken when the result view appears, without any further key.
import {after, before, describe, it} from 'node:test';

import {gameSteps, playByEar} from './support/game_by_ear.mjs';
import {OrcaSession, required} from './support/orca_session.mjs';

describe('Orca on the Qt front end', () => {
  let orca;
  before(async () => { orca = await OrcaSession.start(); });
  after(async () => { await orca?.stop(); });

  it('speaks a whole game played with the keyboard, ending with the score', async () => {
    orca.run(required('QUIZ_PROGRAM'), [], {QUIZ_FRONTEND: 'qt'});
    await playByEar(orca, gameSteps({windowRole: 'frame', noticeHeading: 'alert project1', windowNamedAgain: true}));
  });
});
