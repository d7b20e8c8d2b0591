// axe-core, the auditors' own checker, on every state of a game (the first
// question, an answer chosen, the notice, the other two questions, the
// result view, the ended program), at a desktop's size and on a phone.
import assert from 'node:assert/strict';
import {readFile} from 'node:fs/promises';
import {createRequire} from 'node:module';
import {after, before, describe, it} from 'node:test';

import {kQuestionOrder, startBrowser} from './support/quiz_page.mjs';

// Evaluated from DevTools' side: the page's security policy refuses any
// script it did not bring itself.
const axeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const kScreens = [
  {name: 'a desktop', options: {viewport: {width: 1280, height: 800}}},
  {name: 'a phone', options: {viewport: {width: 360, height: 640}, deviceScaleFactor: 3, isMobile: true, hasTouch: true}},
];

// Every rule axe-core runs by default: WCAG 2.0, 2.1 and 2.2 at levels A and
// AA, and its best practices.
const kRules = {};

async function expectNoViolations(quiz, state) {
  if (!(await quiz.page.evaluate(() => 'axe' in window))) await quiz.page.evaluate(axeSource);
  const {violations, passes} = await quiz.page.evaluate((options) => window.axe.run(document, options), kRules);
  const found = violations.map((violation) =>
    `${violation.id} (${violation.impact}): ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`);
  assert.deepEqual(found, [], `axe-core finds violations in ${state}`);
  assert.ok(passes.length > 0, `axe-core checked nothing in ${state}`);
}

describe('axe-core', () => {
  let browser;
  before(async () => { browser = await startBrowser(); });
  after(async () => { await browser.stop(); });

  for (const screen of kScreens) {
    it(`finds nothing in any state of a game on ${screen.name}`, async () => {
      const quiz = await browser.open(screen.options);
      await expectNoViolations(quiz, 'the first question');
      await quiz.chooseByMouse('Form1', 0);
      await expectNoViolations(quiz, 'the first question answered');
      for (const caption of kQuestionOrder) {
        await quiz.window(caption).waitFor({state: 'visible'});
        if (caption !== 'Form1') await expectNoViolations(quiz, caption);
        await quiz.clickButton(caption);
        await quiz.readNotice();
        await expectNoViolations(quiz, `the notice over ${caption}`);
        await quiz.dismissNotice('ok');
      }
      await quiz.window('Form1').waitFor({state: 'visible'});
      await expectNoViolations(quiz, 'the result view');
      await quiz.closeWindow('Form1');
      await quiz.expectEnded();
      await expectNoViolations(quiz, 'the ended program');
      await quiz.close();
    });
  }
});
