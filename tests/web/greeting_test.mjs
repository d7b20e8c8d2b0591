// The second, tiny program (tests/tiny_program) on the toolkit's page: its
// two windows and its one notice play as on the other widget sets, and the
// page names the program's files and the notice's title after its own
// build, not after the quiz.
import assert from 'node:assert/strict';
import {readdir, readFile} from 'node:fs/promises';
import {join} from 'node:path';
import {after, before, describe, it} from 'node:test';

import {siteFolder, startBrowser} from './support/quiz_page.mjs';

const shownCaptions = (quiz) => quiz.page.locator('.window:not([hidden]) .title-bar .caption').allTextContents();

describe('a second program on the page', () => {
  let browser;
  before(async () => { browser = await startBrowser(); });
  after(async () => { await browser.stop(); });

  it('is served from files named after it', async () => {
    const files = await readdir(siteFolder());
    for (const file of ['greeting.js', 'greeting.wasm', 'index.html']) assert.ok(files.includes(file), `${file} is missing`);
    assert.deepEqual(files.filter((file) => file.includes('project1')), []);
  });

  it('is titled and described in its own words, and names no quiz', async () => {
    const quiz = await browser.openBlank();
    await quiz.page.goto(browser.url);
    assert.equal(await quiz.page.title(), 'Gruß');
    assert.equal(await quiz.page.locator('meta[name="description"]').getAttribute('content'),
        'Sagt in einem Fenster Hallo und in einem anderen Tschüss.');
    // Not even in the sentences the page keeps for when it cannot start.
    const pageFiles = await Promise.all(['index.html', 'page.js'].map((file) => readFile(join(siteFolder(), file), 'utf8')));
    for (const text of pageFiles) assert.doesNotMatch(text, /quiz/i);
    await quiz.close();
  });

  it('plays its two windows to its notice, titled with its own name, and ends', async () => {
    const quiz = await browser.openBlank();
    await quiz.page.goto(browser.url);
    await quiz.page.locator('.window[data-written]').waitFor({state: 'detached'});
    assert.deepEqual(await shownCaptions(quiz), ['Hallo']);
    assert.deepEqual(await quiz.page.evaluate(() => [...document.scripts].map((script) => script.src).filter(Boolean)),
        ['page.js', 'greeting.js'].map((file) => new URL(file, browser.url).href));

    await quiz.window('Hallo').getByRole('button', {name: 'Weiter', exact: true}).click();
    await quiz.window('Tschüss').waitFor({state: 'visible'});
    assert.deepEqual(await shownCaptions(quiz), ['Tschüss']);
    await quiz.window('Tschüss').getByRole('button', {name: 'Ende', exact: true}).click();
    assert.deepEqual(await quiz.readNotice(), {title: 'greeting', text: 'Auf Wiedersehen'});
    await quiz.dismissNotice('ok');
    // It has no catalogue of the page's words: they are English, though the
    // browser asks for German, and its own texts above stayed German.
    const status = quiz.page.locator('#status');
    await status.filter({hasText: 'The program has ended.'}).waitFor({state: 'visible'});
    assert.equal(await status.textContent(), 'The program has ended. Start again: Reload the page');
    assert.equal(await quiz.page.locator('.window').count(), 0, 'windows are left after the end');
    await quiz.close();
  });
});
