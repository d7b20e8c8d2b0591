// The page however it reaches the player: quiz.html opened from the disk, the
// folder from a web host that does not know .wasm, and deliveries that break
// on the way (each ends in one sentence in the browser's German naming what
// is missing, with no text over another; with scripts switched off the page
// cannot know the browser's language and says it in English as well).
import assert from 'node:assert/strict';
import {readFile} from 'node:fs/promises';
import {join} from 'node:path';
import {after, before, describe, it} from 'node:test';
import {pathToFileURL} from 'node:url';

import {assertNoAxeViolations} from './support/axe.mjs';
import {assertNoOverlap, visibleTexts} from './support/page_texts.mjs';
import {siteFolder, startBrowser} from './support/quiz_page.mjs';
import {serveFolder} from './support/static_server.mjs';

const kGame = {choices: [0, 3, 1], dismiss: ['ok', 'escape', 'close']};

function singleFile() {
  const file = process.env.QUIZ_WEB_SINGLE_FILE;
  if (!file) throw new Error('QUIZ_WEB_SINGLE_FILE is not set; run the browser tests through ctest (make test)');
  return file;
}

// A server that sends the site as it is, but `path` as `send` makes it
// from the file's bytes.
const changing = (path, send) => async (requested, file) =>
  requested === path ? send(await readFile(file)) : undefined;

// The folder at /quiz/, its page also at /quiz, nothing else on the host.
async function underQuiz(requested) {
  if (requested === '/quiz') {
    return {body: await readFile(join(siteFolder(), 'index.html')), headers: {'content-type': 'text/html; charset=utf-8'}};
  }
  if (requested.startsWith('/quiz/')) {
    return {body: await readFile(join(siteFolder(), requested.slice('/quiz/'.length))).catch(() => '')};
  }
  return {status: 404};
}

describe('the page however it is delivered', () => {
  let browser;
  before(async () => { browser = await startBrowser(); });
  after(async () => { await browser.stop(); });

  it('quiz.html opened from the disk plays a whole game', async () => {
    const quiz = await browser.open({}, pathToFileURL(singleFile()).href);
    await quiz.playGame(kGame);
    await quiz.close();
  });

  it('the folder from a host that sends the WebAssembly as application/octet-stream plays a whole game', async () => {
    const server = await serveFolder(siteFolder(), {types: {'.wasm': 'application/octet-stream'}});
    try {
      const quiz = await browser.open({}, server.url);
      await quiz.playGame(kGame);
      await quiz.close();
    } finally {
      await server.close();
    }
  });

  // What goes wrong, and the words the sentence must hold.
  const kBroken = [
    {name: 'the script missing', deliver: changing('/project1.js', () => ({status: 404})),
      says: /die Datei project1\.js auf dem Webserver fehlt \(Fehler 404\)/},
    {name: 'the WebAssembly missing', deliver: changing('/project1.wasm', () => ({status: 404})),
      says: /die Datei project1\.wasm auf dem Webserver fehlt \(Fehler 404\)/},
    {name: 'the WebAssembly cut off', deliver: changing('/project1.wasm', (bytes) => ({body: bytes.subarray(0, bytes.length >> 1)})),
      says: /die Datei project1\.wasm beschädigt oder unvollständig ist/},
    {name: 'the WebAssembly replaced by an error page',
      deliver: changing('/project1.wasm', () => ({body: '<!DOCTYPE html><title>Fehler</title><p>Die Seite ist umgezogen.'})),
      says: /die Datei project1\.wasm beschädigt oder unvollständig ist/},
    {name: 'the script cut off', deliver: changing('/project1.js', (bytes) => ({body: bytes.subarray(0, bytes.length >> 1)})),
      says: /die Datei project1\.js beschädigt oder unvollständig ist/},
    {name: 'the WebAssembly forbidden by the site\'s security policy',
      serve: {headers: {'content-security-policy': "default-src 'self'; script-src 'self'; style-src 'self'"}},
      says: /die Sicherheitsregeln der Website WebAssembly verbieten: .*'wasm-unsafe-eval'/},
    {name: 'the style sheet missing', deliver: changing('/page.css', () => ({status: 404})),
      says: /weil einige seiner Dateien nicht angekommen sind: Endet die Adresse der Seite nicht auf "\/"/},
    {name: 'the style sheet forbidden by the site\'s security policy',
      serve: {headers: {'content-security-policy': "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'none'"}},
      says: /weil die Sicherheitsregeln der Website ihr Stylesheet verbieten: .*style-src 'self'/},
    // A host that serves the folder at its address without the "/": every
    // file the page names is looked for in the folder above, and nothing
    // of the page's own arrives. What it says stands above the window's
    // bare markup, in every language it has (no script ran to choose).
    {name: 'the folder\'s address without its trailing "/"', path: 'quiz', deliver: underQuiz,
      message: '.page-incomplete', sentence: '.page-incomplete p[lang="de"]', bare: true,
      says: /weil einige seiner Dateien nicht angekommen sind: Endet die Adresse der Seite nicht auf "\/"/,
      inEnglish: {'.page-incomplete p[lang="en"]': /^The quiz cannot start because some of its files did not arrive: /}},
    {name: 'JavaScript switched off', context: {javaScriptEnabled: false}, message: '.noscript',
      sentence: '.noscript p[lang="de"]', says: /weil JavaScript in diesem Browser ausgeschaltet ist/,
      inEnglish: {'.noscript p[lang="en"]': /^The quiz cannot start because JavaScript is switched off in this browser: /}},
    {name: 'a browser without WebAssembly', withoutWebAssembly: true, says: /weil dieser Browser kein WebAssembly ausführt/},
    {name: 'index.html opened from the disk', fromDisk: true,
      says: /weil index\.html direkt von der Festplatte geöffnet wurde: Öffnen Sie bitte quiz\.html/},
  ];

  for (const broken of kBroken) {
    it(`${broken.name}: one German sentence says so`, async () => {
      const server = await serveFolder(siteFolder(), {deliver: broken.deliver, ...broken.serve});
      const quiz = await browser.openBlank(broken.context);
      try {
        if (broken.withoutWebAssembly) await quiz.page.addInitScript(() => { delete window.WebAssembly; });
        await quiz.page.goto(broken.fromDisk ? pathToFileURL(join(siteFolder(), 'index.html')).href
                                             : new URL(broken.path ?? '', server.url).href);
        const selector = broken.message ?? '#status';
        const message = quiz.page.locator(selector);
        await message.filter({hasText: broken.says}).waitFor({state: 'visible', timeout: 10_000});

        const sentence = (await quiz.page.locator(broken.sentence ?? selector).textContent()).trim();
        assert.match(sentence, /^Das Quiz kann nicht starten, weil [^:]+: [^:]+\.$/);
        for (const [english, says] of Object.entries(broken.inEnglish ?? {})) {
          assert.match(await quiz.page.locator(english).textContent(), says);
        }
        assert.doesNotMatch(sentence, /Error|Failed|fetch|MIME|status code|Seite neu laden/,
            'the browser\'s own words go to the console, and a reload cannot help');
        const texts = await visibleTexts(quiz.page, selector);
        const others = texts.filter((text) => !text.inMessage);
        if (broken.bare) {
          const top = (text) => Math.min(...text.boxes.map((box) => box.top));
          const below = Math.max(...texts.filter((text) => text.inMessage).map((text) => Math.max(...text.boxes.map((box) => box.bottom))));
          assert.ok(others.every((text) => top(text) >= below), 'the sentence stands above everything else');
        } else {
          assert.deepEqual(others.map((text) => text.text), [], 'nothing but the sentence shows');
        }
        assertNoOverlap(texts);
        if (broken.context?.javaScriptEnabled === false) {
          // axe-core needs timers: it audits the page as this browser parsed
          // it, its <noscript> parts unwrapped, in a page that runs scripts.
          const parsed = (await quiz.page.content()).replace(/<\/?noscript>/g, '').replace(/<script[^]*?<\/script>/g, '');
          const replica = await browser.openBlank();
          await replica.page.setContent(parsed);
          await assertNoAxeViolations(replica.page, `when ${broken.name}`);
          await replica.context.close();
        } else {
          await assertNoAxeViolations(quiz.page, `when ${broken.name}`);
        }
      } finally {
        await quiz.context.close();
        await server.close();
      }
    });
  }
});
