// The quiz in a second browser engine: Debian's Firefox ESR plays games by
// mouse and by keyboard, from the served folder and from quiz.html opened
// from the disk, each notice read and dismissed every way, the phone's
// one-column layout, the page's own words in an English browser, and the
// folder under a strict security policy sent by its host, and the player's
// text settings (as text_settings_test.mjs checks them in Chromium). Every
// page checks that its own policy refused nothing (firefox_quiz.mjs).
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';
import {pathToFileURL} from 'node:url';

import {startFirefox} from './support/firefox_quiz.mjs';
import {kProgramName, kQuestionOrder, kWindows, siteFolder} from './support/quiz_page.mjs';
import {kStrictPolicy} from './support/security_policy.mjs';
import {serveFolder} from './support/static_server.mjs';
import {kDefaultFont, kFirefoxForcedColours, kMinimumFont, pixelsUnlikeCorner, playCheckingTexts, questionTextHeight,
  spaceTextOut}
  from './support/text_settings.mjs';

function singleFile() {
  const file = process.env.QUIZ_WEB_SINGLE_FILE;
  if (!file) throw new Error('QUIZ_WEB_SINGLE_FILE is not set; run the browser tests through ctest (make test)');
  return pathToFileURL(file).href;
}

const kMouseGames = [
  {name: 'right, wrong, right, each notice dismissed another way', choices: [0, 3, 1], dismiss: ['ok', 'escape', 'close']},
  {name: 'none chosen, the notices dismissed with Enter', choices: [-1, -1, -1], dismiss: ['enter', 'enter', 'enter']},
];

describe('Firefox ESR', () => {
  let firefox;
  before(async () => { firefox = await startFirefox(); });
  after(async () => { await firefox?.stop(); });

  for (const game of kMouseGames) {
    it(`plays a game by mouse from the folder: ${game.name}`, async () => {
      const quiz = await firefox.open();
      await quiz.playGame(game);
      await quiz.close();
    });
  }

  it('plays a game by keyboard from quiz.html opened from the disk', async () => {
    const quiz = await firefox.open(singleFile());
    const keys = quiz.page.keyboard;
    const choices = [0, 2, 1];
    let score = 0;
    for (const [step, caption] of kQuestionOrder.entries()) {
      await quiz.expectWindows([caption], `only ${caption} shows`);
      assert.equal(await quiz.focused(), `answer ${kWindows[caption].answers[0]}`, `${caption} opens on its first answer`);
      // Space chooses the focused answer; the arrows move and choose.
      if (choices[step] === 0) await keys.press(' ');
      for (let moves = 0; moves < choices[step]; ++moves) await keys.press('ArrowDown');
      assert.equal((await quiz.contents(caption)).chosen, choices[step]);
      await keys.press('Tab');
      assert.equal(await quiz.focused(), 'button Button1');
      await keys.press('Enter');
      const right = choices[step] === kWindows[caption].right;
      if (right) ++score;
      assert.deepEqual(await quiz.readNotice(), {title: kProgramName, text: right ? 'Korrekt' : 'Falsch'});
      await keys.press('Enter');
      await quiz.page.waitForSelector('dialog.notice[open]', {hidden: true});
    }
    await quiz.expectWindows(['Form1'], 'the result view');
    assert.equal(await quiz.resultLine(), `Sie haben ${score} Punkte erreicht!`);
    await quiz.close();
  });

  it('lays a window out in one column on a phone and plays a game there', async () => {
    const phone = {width: 360, height: 640};
    const quiz = await firefox.open(undefined, phone);
    for (const caption of kQuestionOrder) {
      await quiz.expectWindows([caption]);
      const box = await quiz.page.$eval(await quiz.windowSelector(caption), (window) => {
        const {left, right} = window.getBoundingClientRect();
        return {left, right, oneColumn: window.classList.contains('one-column')};
      });
      assert.deepEqual(box, {left: 0, right: phone.width, oneColumn: true}, `${caption} spans the phone's width`);
      await quiz.chooseByMouse(caption, kWindows[caption].right);
      await quiz.clickButton(caption);
      assert.equal((await quiz.readNotice()).text, 'Korrekt');
      await quiz.dismissNotice('ok');
    }
    await quiz.expectWindows(['Form1']);
    assert.equal(await quiz.resultLine(), 'Sie haben 3 Punkte erreicht!');
    await quiz.close();
  });
});

describe('Firefox ESR in English', () => {
  let firefox;
  before(async () => { firefox = await startFirefox('en-US, en'); });
  after(async () => { await firefox?.stop(); });

  it('names the close control and says the end in English, the quiz\'s texts staying German', async () => {
    const quiz = await firefox.open();
    const form1 = await quiz.windowSelector('Form1');
    const named = await quiz.page.$eval(`${form1} .title-bar .close`, (close) => ({
      page: document.documentElement.lang, close: close.getAttribute('aria-label'), closeIn: close.closest('[lang]').lang,
      question: close.closest('.window').querySelector('legend').closest('[lang]').lang,
    }));
    assert.deepEqual(named, {page: 'en', close: 'Close', closeIn: 'en', question: 'de'});
    await quiz.page.click(`${form1} .title-bar .close`);
    const status = await quiz.page.waitForSelector('#status:not([hidden])', {visible: true});
    assert.equal((await status.evaluate((line) => line.textContent)).trim(),
        'The program has ended. Start again: Reload the page');
    await quiz.close();
  });
});

describe('Firefox ESR under the security policy a host sends', () => {
  let firefox;
  before(async () => { firefox = await startFirefox(); });
  after(async () => { await firefox?.stop(); });

  it('plays a whole game with nothing refused', async () => {
    const server = await serveFolder(siteFolder(), {headers: {'content-security-policy': kStrictPolicy}});
    try {
      const quiz = await firefox.open(server.url);
      await quiz.playGame(kMouseGames[0]);
      await quiz.close();
    } finally {
      await server.close();
    }
  });

  // Firefox words a refused WebAssembly otherwise than Chromium does, and
  // reports a refused style sheet otherwise too.
  const kRefusing = [
    {what: 'WebAssembly, where it lacks \'wasm-unsafe-eval\'', policy: "default-src 'self'; script-src 'self'; style-src 'self'",
      says: 'Das Quiz kann nicht starten, weil die Sicherheitsregeln der Website WebAssembly verbieten: ' +
          'Wer die Seite betreut, muss in ihrer Content-Security-Policy \'wasm-unsafe-eval\' erlauben.'},
    {what: 'the style sheet', policy: "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'none'",
      says: 'Das Quiz kann nicht starten, weil die Sicherheitsregeln der Website ihr Stylesheet verbieten: ' +
          'Wer die Seite betreut, muss in ihrer Content-Security-Policy style-src \'self\' erlauben.'},
  ];
  for (const refusing of kRefusing) {
    it(`says in German that the policy forbids ${refusing.what}`, async () => {
      const server = await serveFolder(siteFolder(), {headers: {'content-security-policy': refusing.policy}});
      const quiz = await firefox.openBlank();
      try {
        await quiz.page.goto(server.url);
        const status = await quiz.page.waitForSelector('#status:not([hidden])', {visible: true});
        assert.equal((await status.evaluate((line) => line.textContent)).trim(), refusing.says);
        assert.equal(await quiz.page.$$eval('.window', (windows) => windows.filter((window) => window.checkVisibility()).length), 0,
            'no window is left that cannot be played');
      } finally {
        await quiz.context.close();
        await server.close();
      }
    });
  }
});

const kTextSettings = [
  {name: 'at a minimum font size of 24 px', prefs: kMinimumFont.firefox, larger: true},
  {name: 'at a default font size of 24 px', prefs: kDefaultFont.firefox, larger: true},
  {name: 'with WCAG 1.4.12 text spacing', initScript: spaceTextOut},
  {name: 'in forced colours', prefs: kFirefoxForcedColours, forcedColours: true},
];

for (const setting of kTextSettings) {
  describe(`Firefox ESR ${setting.name}`, () => {
    let firefox;
    before(async () => { firefox = await startFirefox('de-DE', setting.prefs); });
    after(async () => { await firefox?.stop(); });

    it('keeps every text whole and inside its control, in every window', async () => {
      const quiz = await firefox.openBlank();
      if (setting.initScript) await quiz.page.evaluateOnNewDocument(setting.initScript);
      await quiz.page.goto(firefox.siteUrl);
      await quiz.started();
      if (setting.larger) {
        const height = await questionTextHeight(quiz.page);
        assert.ok(height >= 26, `the question's text is ${height} px tall`);
      }
      if (setting.forcedColours) {
        assert.ok(await quiz.page.evaluate(() => matchMedia('(forced-colors: active)').matches), 'no forced colours');
        const close = await quiz.page.$(`${await quiz.windowSelector('Form1')} .title-bar .close`);
        const blank = await quiz.context.newPage();
        assert.ok(await pixelsUnlikeCorner(blank, await close.screenshot()) > 20, 'the close control\'s cross does not show');
        await blank.close();
      }
      await playCheckingTexts(quiz, setting.name);
      await quiz.close();
    });
  });
}
