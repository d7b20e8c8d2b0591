// A blind player's whole game on the web page in Debian's Chromium, heard
// through Debian's screen reader Orca: every window with its question, the
// focused answer with its state and position, Button1, each notice once,
// the next window after each notice, and the score, spoken when the result
// view appears, without any further key. The browser shows its window on
// Orca's private X server, as a player's browser shows it on the desktop.
// Once more on a slow connection, where the player reaches the first window,
// written into the page, before the program has arrived.
import {after, before, describe, it} from 'node:test';
import {chromium} from 'playwright-core';

import {gameSteps, playByEar} from '../orca/support/game_by_ear.mjs';
import {OrcaSession, required} from '../orca/support/orca_session.mjs';
import {serveFolder, serveHoldingBack} from './support/static_server.mjs';

describe('Orca in Chromium', () => {
  let orca;
  let site;
  let browser;
  before(async () => {
    orca = await OrcaSession.start();
    site = await serveFolder(required('QUIZ_WEB_SITE'));
    browser = await chromium.launch({
      executablePath: required('QUIZ_CHROMIUM'),
      headless: false,
      env: orca.environment(),
      // The page is German and so is the browser: no offer to translate it.
      args: ['--force-renderer-accessibility', '--lang=de-DE'],
    });
  });
  after(async () => {
    await browser?.close();
    await site?.close();
    await orca?.stop();
  });

  const steps = () => gameSteps({windowRole: 'dialog', noticeHeading: 'project1 dialog', windowNamedAgain: false});

  it('speaks a whole game played with the keyboard, ending with the score', async () => {
    const page = await browser.newPage({locale: 'de-DE'});
    await page.goto(site.url);
    // Orca 43 finds the window and group around an answer of a window that
    // comes back gone (it keeps them from the window's first showing), and
    // names only the answer there.
    await playByEar(orca, steps());
    await page.close();
  });

  it('names the written window while the program is held back, and plays on once it takes over', async () => {
    const slow = await serveHoldingBack(required('QUIZ_WEB_SITE'), '/project1.wasm');
    try {
      const page = await browser.newPage({locale: 'de-DE'});
      await page.goto(slow.url);
      const written = page.locator('.window[data-written]');
      await orca.hear(['Finished loading Quiz']);
      // The player reaches the first answer (a click, or the screen reader's
      // own navigation): the window and the answer are named in full.
      await written.locator('.answer input').first().focus();
      const [appears, ...rest] = steps();
      await orca.hear(appears.hear);
      slow.release();
      await written.waitFor({state: 'detached'});
      // The program goes on from there: the answer chosen, Button1, the
      // notice and Form2. (Orca may then be in browse or in focus mode, in
      // which the arrows move the focus or choose too: the whole game by
      // arrows is the first test's.)
      const throughForm2 = rest.findIndex((step) => step.hear[0] === 'Form2 dialog') + 1;
      await playByEar(orca, rest.slice(0, throughForm2));
      await page.close();
    } finally {
      await slow.close();
    }
  });
});
