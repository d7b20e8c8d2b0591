// The player's text settings, in Chromium: at a minimum font size of 24
// pixels, a default font size of 24 pixels, WCAG 1.4.12's text spacing and
// in forced colours, every window, notice and the result view keep every
// text whole and inside its control; the close control stays visible in
// forced colours, and the dark colour scheme keeps the contrasts axe-core
// asks for. (The same settings in Firefox: firefox_test.mjs.)
import assert from 'node:assert/strict';
import {mkdir, mkdtemp, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, describe, it} from 'node:test';
import {chromium} from 'playwright-core';

import {assertNoAxeViolations} from './support/axe.mjs';
import {QuizPage, siteFolder} from './support/quiz_page.mjs';
import {kDefaultFont, kMinimumFont, pixelsUnlikeCorner, playCheckingTexts, questionTextHeight, spaceTextOut}
  from './support/text_settings.mjs';
import {serveFolder} from './support/static_server.mjs';

const kSettings = [
  {name: 'at the usual settings'},
  {name: 'at a minimum font size of 24 px', preferences: kMinimumFont.chromium},
  {name: 'at a default font size of 24 px', preferences: kDefaultFont.chromium},
  {name: 'with WCAG 1.4.12 text spacing', initScript: spaceTextOut},
  {name: 'with both a minimum font size and text spacing', preferences: kMinimumFont.chromium, initScript: spaceTextOut},
  {name: 'in forced colours', context: {forcedColors: 'active'}},
];

describe('the player\'s text settings', () => {
  let site;
  let folder;
  before(async () => {
    site = await serveFolder(siteFolder());
    folder = await mkdtemp(join(tmpdir(), 'quiz-text-settings-'));
  });
  after(async () => {
    await site.close();
    await rm(folder, {recursive: true, force: true});
  });

  // A browser profile of its own with `preferences` in it.
  async function launch(name, preferences = {}, context = {}) {
    const profile = join(folder, name.replace(/\W+/g, '-'));
    await mkdir(join(profile, 'Default'), {recursive: true});
    await writeFile(join(profile, 'Default', 'Preferences'), JSON.stringify(preferences));
    return chromium.launchPersistentContext(profile, {
      executablePath: process.env.QUIZ_CHROMIUM, locale: 'de-DE', viewport: {width: 1280, height: 800}, ...context,
    });
  }

  for (const setting of kSettings) {
    it(`${setting.name}: every text is whole and inside its control, in every window`, async () => {
      const browser = await launch(setting.name, setting.preferences, setting.context);
      try {
        const page = browser.pages()[0] ?? await browser.newPage();
        if (setting.initScript) await page.addInitScript(setting.initScript);
        const quiz = new QuizPage(page, browser);
        await quiz.load(site.url);
        if (setting.preferences) {
          // The setting reached the page: its text is larger than usual.
          const height = await questionTextHeight(page);
          assert.ok(height >= 26, `the question's text is ${height} px tall`);
        }
        if (setting.context?.forcedColors) {
          const blank = await browser.newPage();
          const close = quiz.window('Form1').getByRole('button', {name: 'Schließen'});
          assert.ok(await pixelsUnlikeCorner(blank, await close.screenshot()) > 20, 'the close control\'s cross does not show');
          await blank.close();
        }
        await playCheckingTexts(quiz, setting.name);
        await quiz.close();
      } finally {
        await browser.close();
      }
    });
  }

  it('in the dark colour scheme, every state keeps the contrasts axe-core asks for', async () => {
    const browser = await launch('dark', {}, {colorScheme: 'dark'});
    try {
      const page = browser.pages()[0] ?? await browser.newPage();
      const quiz = new QuizPage(page, browser);
      await quiz.load(site.url);
      const background = await page.evaluate(() => getComputedStyle(document.querySelector('.window')).backgroundColor);
      assert.notEqual(background, 'rgb(243, 243, 243)', 'the window stays light');
      await assertNoAxeViolations(page, 'on Form1, dark');
      await quiz.clickButton('Form1');
      await quiz.readNotice();
      await assertNoAxeViolations(page, 'with the notice, dark');
      await quiz.close();
    } finally {
      await browser.close();
    }
  });
});
