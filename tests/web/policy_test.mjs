// The page under a strict Content-Security-Policy, in Chromium: the served
// folder holds no inline script, style sheet, style attribute or event
// handler, so that it plays under the policy a host sends; each page
// carries a policy of its own that refuses what it did not bring itself,
// the single file allowing its inline parts by their hashes alone.
// (Firefox: firefox_test.mjs; a policy that refuses the WebAssembly:
// delivery_test.mjs.)
import assert from 'node:assert/strict';
import {mkdtemp, readFile, readdir, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, describe, it} from 'node:test';
import {pathToFileURL} from 'node:url';

import {siteFolder, startBrowser} from './support/quiz_page.mjs';
import {kStrictPolicy, recordRefusals, refusals} from './support/security_policy.mjs';
import {serveFolder} from './support/static_server.mjs';

const kGame = {choices: [0, 3, 1], dismiss: ['ok', 'escape', 'close']};

function singleFile() {
  const file = process.env.QUIZ_WEB_SINGLE_FILE;
  if (!file) throw new Error('QUIZ_WEB_SINGLE_FILE is not set; run the browser tests through ctest (make test)');
  return file;
}

// What a strict policy refuses in a page's markup.
const kInlineCode = [
  {what: 'an inline script', pattern: /<script(?![^>]*\bsrc=)[^>]*>/i},
  {what: 'a style element', pattern: /<style\b/i},
  {what: 'a style attribute', pattern: /<[a-z][^>]*\sstyle=/i},
  {what: 'an event handler', pattern: /<[a-z][^>]*\son[a-z]+=/i},
  {what: 'a javascript: address', pattern: /\b(href|src)="javascript:/i},
];

// An inline script that marks the page when it runs, which a page's own
// policy must refuse.
const kInjected = '<script>document.documentElement.dataset.injected = "ran";</script>';

describe('the page under a strict security policy', () => {
  let browser;
  before(async () => { browser = await startBrowser(); });
  after(async () => { await browser.stop(); });

  it('the served folder holds no inline code', async () => {
    const pages = (await readdir(siteFolder())).filter((file) => file.endsWith('.html'));
    assert.ok(pages.includes('index.html'));
    for (const page of pages) {
      const markup = await readFile(join(siteFolder(), page), 'utf8');
      for (const {what, pattern} of kInlineCode) assert.doesNotMatch(markup, pattern, `${page} holds ${what}`);
    }
  });

  const kPlaces = [
    {name: 'the folder, with the policy sent by the server', serve: {headers: {'content-security-policy': kStrictPolicy}}},
    {name: 'the folder, under its own policy alone', serve: {}},
    {name: 'quiz.html from the disk, under its own policy', url: () => pathToFileURL(singleFile()).href},
  ];
  for (const place of kPlaces) {
    it(`${place.name}: plays a whole game with nothing refused`, async () => {
      const server = await serveFolder(siteFolder(), place.serve ?? {});
      const quiz = await browser.openBlank();
      try {
        await quiz.page.addInitScript(recordRefusals);
        await quiz.page.goto(place.url ? place.url() : server.url);
        await quiz.started();
        await quiz.playGame(kGame);
        assert.deepEqual(await refusals(quiz.page), []);
        await quiz.close();
      } finally {
        await server.close();
      }
    });
  }

  // A page's own policy is its last defence where the host sends none.
  const kOwnPolicies = [
    {name: 'the served page', page: async (folder) => {
      const page = await readFile(join(siteFolder(), 'index.html'), 'utf8');
      const server = await serveFolder(siteFolder(), {
        deliver: async (path) => (path === '/index.html' ? {body: page.replace('</main>', `</main>${kInjected}`)} : undefined),
      });
      return {url: server.url, close: () => server.close()};
    }},
    {name: 'quiz.html', page: async (folder) => {
      const page = await readFile(singleFile(), 'utf8');
      const file = join(folder, 'quiz.html');
      await writeFile(file, page.replace('</main>', `</main>${kInjected}`));
      return {url: pathToFileURL(file).href, close: async () => {}};
    }},
  ];
  for (const own of kOwnPolicies) {
    it(`${own.name} refuses an inline script it did not bring, and still plays`, async () => {
      const folder = await mkdtemp(join(tmpdir(), 'quiz-policy-'));
      const {url, close} = await own.page(folder);
      const quiz = await browser.openBlank();
      try {
        await quiz.page.addInitScript(recordRefusals);
        await quiz.page.goto(url);
        await quiz.started();
        assert.equal(await quiz.page.evaluate(() => document.documentElement.dataset.injected), undefined);
        const refused = await refusals(quiz.page);
        assert.equal(refused.length, 1, `one refusal: ${refused}`);
        assert.match(refused[0], /^script-src(-elem)? refused inline/);
        // The browser says so on the console, as it should; the quiz plays on.
        quiz.errors = quiz.errors.filter((error) => !/Content Security Policy/.test(error));
        await quiz.playGame(kGame);
        await quiz.close();
      } finally {
        await close();
        await rm(folder, {recursive: true, force: true});
      }
    });
  }
});
