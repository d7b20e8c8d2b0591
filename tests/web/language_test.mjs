// The page's own words follow the browser's languages: German where the
// first language of the browser's list that the page has is German, English
// otherwise; `<html lang>` says which, while the quiz's texts stay German
// and say so. Each row reads a sentence of each kind: the close control's
// name, the end sentence, and why the quiz cannot start without its
// WebAssembly.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';
import {pathToFileURL} from 'node:url';

import {assertNoAxeViolations} from './support/axe.mjs';
import {siteFolder, startBrowser} from './support/quiz_page.mjs';
import {serveFolder} from './support/static_server.mjs';

const kSays = {
  de: {
    close: 'Schließen',
    ended: 'Das Programm ist beendet. Neu starten: Seite neu laden',
    missing: 'Das Quiz kann nicht starten, weil die Datei project1.wasm auf dem Webserver fehlt (Fehler 404): ' +
        'Wer die Seite betreut, muss alle Dateien des Quiz-Ordners hochladen.',
  },
  en: {
    close: 'Close',
    ended: 'The program has ended. Start again: Reload the page',
    missing: 'The quiz cannot start because the file project1.wasm is missing on the web server (error 404): ' +
        'whoever looks after the page must upload all the files of the quiz folder.',
  },
};

// The browser's languages, in its order, and the page's language; one row
// plays the single file, whose page is written separately.
const kLanguages = [
  {browser: ['de-DE'], page: 'de'},
  {browser: ['de-CH'], page: 'de'},
  {browser: ['en-US'], page: 'en'},
  {browser: ['fr-FR'], page: 'en', singleFile: true},
  {browser: ['fr', 'de'], page: 'de'},
  {browser: ['en', 'de'], page: 'en'},
];

function singleFile() {
  const file = process.env.QUIZ_WEB_SINGLE_FILE;
  if (!file) throw new Error('QUIZ_WEB_SINGLE_FILE is not set; run the browser tests through ctest (make test)');
  return pathToFileURL(file).href;
}

// A page whose browser has `languages`, as the player set them in its
// settings: its first one is also the browser's locale.
async function pageIn(browser, languages) {
  const quiz = await browser.openBlank({locale: languages[0]});
  const devtools = await quiz.context.newCDPSession(quiz.page);
  const userAgent = await quiz.page.evaluate(() => navigator.userAgent);
  await devtools.send('Emulation.setUserAgentOverride', {userAgent, acceptLanguage: languages.join(',')});
  return quiz;
}

// The language an element's text is declared in.
const declaredLanguage = (locator) => locator.evaluate((element) => element.closest('[lang]').getAttribute('lang'));

describe('the page in the browser\'s language', () => {
  let browser;
  let site;
  let brokenSite;
  before(async () => {
    browser = await startBrowser();
    site = await serveFolder(siteFolder());
    brokenSite = await serveFolder(siteFolder(), {
      deliver: async (path) => (path === '/project1.wasm' ? {status: 404} : undefined),
    });
  });
  after(async () => {
    await brokenSite?.close();
    await site?.close();
    await browser?.stop();
  });

  for (const row of kLanguages) {
    const says = kSays[row.page];
    it(`${JSON.stringify(row.browser)}${row.singleFile ? ', quiz.html' : ''}: the page speaks ${row.page}`, async () => {
      const quiz = await pageIn(browser, row.browser);
      assert.deepEqual(await quiz.page.evaluate(() => navigator.languages), row.browser, 'the browser\'s languages');
      await quiz.load(row.singleFile ? singleFile() : site.url);
      assert.equal(await quiz.page.evaluate(() => document.documentElement.lang), row.page);

      const form1 = quiz.window('Form1');
      const close = form1.getByRole('button', {name: says.close, exact: true});
      assert.equal(await close.count(), 1, `the close control is named "${says.close}"`);
      assert.equal(await declaredLanguage(close), row.page, 'the close control\'s name is in the page\'s language');
      assert.equal(await declaredLanguage(form1.locator('legend')), 'de', 'the question stays German');
      await quiz.clickButton('Form1');
      assert.deepEqual(await quiz.readNotice(), {title: 'project1', text: 'Falsch'});
      assert.equal(await declaredLanguage(quiz.notice().locator('.notice-text')), 'de', 'the notice stays German');
      await assertNoAxeViolations(quiz.page, `over the notice in ${row.page}`);
      await quiz.dismissNotice('ok');

      await quiz.window('Form2').getByRole('button', {name: says.close, exact: true}).click();
      const status = quiz.page.locator('#status');
      await status.filter({hasText: says.ended}).waitFor({state: 'visible'});
      assert.equal((await status.textContent()).trim(), says.ended);
      await assertNoAxeViolations(quiz.page, `after the end in ${row.page}`);
      await quiz.close();

      const broken = await pageIn(browser, row.browser);
      try {
        await broken.page.goto(brokenSite.url);
        await broken.page.locator('#status').filter({hasText: says.missing}).waitFor({state: 'visible'});
        assert.equal((await broken.page.locator('#status').textContent()).trim(), says.missing);
      } finally {
        await broken.context.close();
      }
    });
  }
});
