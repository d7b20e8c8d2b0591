// The first window is written into the page and painted before any script
// runs. Here the WebAssembly is held back, as on a slow connection, while the
// player reads and uses the written window; the program then takes over the
// very same elements, with what the player did on them: the answer, the
// focus and each press, once and in order, judged by the program.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';

import {assertNoAxeViolations} from './support/axe.mjs';
import {assertNoOverlap, visibleTexts} from './support/page_texts.mjs';
import {kProgramName, siteFolder, startBrowser} from './support/quiz_page.mjs';
import {serveHoldingBack} from './support/static_server.mjs';

// The site with the program's WebAssembly held back until `release()`, and
// index.html as `rewrite` makes it from its text.
const heldBackSite = (rewrite) => serveHoldingBack(siteFolder(), '/project1.wasm', rewrite);

const written = (quiz) => quiz.page.locator('.window[data-written]');
const answer = (window, index) => window.locator('.answer').nth(index);
const button1 = (window) => window.getByRole('button', {name: 'Button1', exact: true});

// Records every element taken out of the desktop from now on, and keeps the
// written window and the focused element to compare with after the takeover.
function watchWrittenWindow(page) {
  return page.evaluate(() => {
    window.quizTest = {written: document.querySelector('.window[data-written]'), removed: []};
    new MutationObserver((changes) => {
      for (const change of changes) {
        for (const node of change.removedNodes) {
          if (node.nodeType === Node.ELEMENT_NODE) window.quizTest.removed.push(node.outerHTML.slice(0, 80));
        }
      }
    }).observe(document.getElementById('desktop'), {childList: true, subtree: true});
  });
}

// What the player does on Form1, before the program runs ('before'), right
// as it is released ('during', not waiting for it), and once it has taken
// over ('after'); and what the program must then say.
const kCases = [
  {name: 'an answer chosen and Button1 pressed before', before: ['choose 0', 'press'], notice: 'Korrekt'},
  {name: 'an answer chosen before, Button1 pressed after', before: ['choose 0'], after: ['press'], notice: 'Korrekt'},
  {name: 'the answer changed before', before: ['choose 1', 'choose 0', 'press'], notice: 'Korrekt'},
  {name: 'chosen and pressed while the program starts', during: ['choose 0', 'press'], notice: 'Korrekt'},
  {name: 'pressed before, without an answer', before: ['press'], notice: 'Falsch'},
  // The second press reaches the program after its handler hid Form1: the
  // program refuses it, so there is one notice only.
  {name: 'Button1 pressed twice before', before: ['choose 0', 'press', 'press'], notice: 'Korrekt'},
];

async function act(quiz, actions) {
  const window = quiz.window('Form1');
  for (const action of actions) {
    if (action === 'press') await button1(window).click();
    else await answer(window, Number(action.split(' ')[1])).click();
  }
}

// The notice dismissed, Form2 follows it, and no second notice comes after.
async function dismissTheOneNotice(quiz) {
  await quiz.dismissNotice('ok');
  await quiz.expectWindows(['Form2'], 'Form2 follows the one notice');
  await quiz.page.waitForTimeout(300);
  assert.equal(await quiz.notice().count(), 0, 'a second notice came');
}

describe('the written first window, taken over by the program', () => {
  let browser;
  before(async () => { browser = await startBrowser(); });
  after(async () => { await browser.stop(); });

  it('is named, laid out and audited before the program runs, and is the program\'s Form1 after', async () => {
    const site = await heldBackSite();
    const quiz = await browser.openBlank();
    try {
      await quiz.page.goto(site.url);
      await written(quiz).waitFor({state: 'visible'});
      const places = (window) => window.locator('.caption, legend, .answer span, .button')
          .evaluateAll((texts) => texts.map((text) => [text.textContent, JSON.stringify(text.getBoundingClientRect())]));
      const writtenPlaces = await places(written(quiz));
      assert.equal(writtenPlaces.length, 7, 'the caption, the question, four answers and Button1 show');
      assertNoOverlap(await visibleTexts(quiz.page, '.window'));
      await assertNoAxeViolations(quiz.page, 'while the program loads');
      // Named for screen readers from the first paint, nothing hidden from them.
      const tree = await quiz.page.locator('#desktop').ariaSnapshot();
      for (const named of ['dialog "Form1"', 'radiogroup "Was ist ein Glaukom?"', 'radio "eine Augenerkrankung"',
        'radio "ein Molekül"', 'button "Button1"', 'button "Schließen"']) {
        assert.ok(tree.includes(named), `the written window lacks ${named}:\n${tree}`);
      }
      assert.equal(await quiz.page.locator('[aria-busy="true"]').count(), 0);

      await answer(written(quiz), 2).click();
      const focusedBefore = await quiz.page.evaluate(() => document.activeElement.closest('.answer')?.textContent);
      assert.equal(focusedBefore, 'eine Schwellung im Gesicht', 'a clicked answer takes the focus');
      await watchWrittenWindow(quiz.page);
      site.release();
      await quiz.started();

      assert.deepEqual(await places(quiz.window('Form1')), writtenPlaces, 'Form1 lies where the written one did');
      const kept = await quiz.page.evaluate(() => ({
        same: document.querySelector('.window:not([hidden])') === window.quizTest.written,
        windows: document.querySelectorAll('.window').length,
        removed: window.quizTest.removed,
        focus: document.activeElement.closest('.answer')?.textContent,
      }));
      assert.deepEqual(kept, {same: true, windows: 1, removed: [], focus: 'eine Schwellung im Gesicht'},
          'the program took over the written window\'s elements, and nothing else is on the desktop');
      assert.equal((await quiz.contents('Form1')).chosen, 2);
      await quiz.clickButton('Form1');
      assert.deepEqual(await quiz.readNotice(), {title: kProgramName, text: 'Falsch'});
      await quiz.close();
    } finally {
      await site.close();
    }
  });

  // Where the window is in the first frame that shows it, noted from the
  // page's first frame on.
  const noteFirstFrame = () => {
    const look = () => {
      const node = document.querySelector('.window');
      if (node?.checkVisibility()) window.quizFirstFrame = JSON.stringify(node.getBoundingClientRect());
      else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  };

  const kPhones = [
    {name: 'a phone held upright', viewport: {width: 360, height: 640}},
    {name: 'a phone held sideways', viewport: {width: 823, height: 412}},
  ];
  for (const phone of kPhones) {
    it(`on ${phone.name}, stands in one column from its first frame, where the program keeps it`, async () => {
      const site = await heldBackSite();
      const quiz = await browser.openBlank({viewport: phone.viewport, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
      try {
        await quiz.page.addInitScript(noteFirstFrame);
        await quiz.page.goto(site.url);
        await written(quiz).waitFor({state: 'visible'});
        const layout = (window) => window.evaluate((node) => ({
          oneColumn: getComputedStyle(node.querySelector('.client')).flexDirection === 'column',
          box: JSON.stringify(node.getBoundingClientRect()),
          texts: [...node.querySelectorAll('legend, .answer span, .button')]
              .map((text) => JSON.stringify(text.getBoundingClientRect())),
        }));
        const before = await layout(written(quiz));
        assert.equal(before.oneColumn, true, 'the written window does not fit the phone and stands in one column');
        assert.equal(JSON.parse(before.box).width, phone.viewport.width);
        assert.equal(await quiz.page.evaluate(() => window.quizFirstFrame), before.box, 'the window moved after its first frame');
        site.release();
        await quiz.started();
        assert.deepEqual(await layout(quiz.window('Form1')), before, 'the program keeps the written window\'s layout');
        await quiz.close();
      } finally {
        await site.close();
      }
    });
  }

  for (const {name, before: early = [], during = [], after: late = [], notice} of kCases) {
    it(`${name}: the program says "${notice}" once, then Form2`, async () => {
      const site = await heldBackSite();
      const quiz = await browser.openBlank();
      try {
        await quiz.page.goto(site.url);
        await written(quiz).waitFor({state: 'visible'});
        await act(quiz, early);
        site.release();
        await act(quiz, during);
        await quiz.started();
        await act(quiz, late);
        assert.equal((await quiz.readNotice()).text, notice);
        await dismissTheOneNotice(quiz);
        await quiz.close();
      } finally {
        await site.close();
      }
    });
  }

  // The program builds its windows in steps and lets the page run in
  // between (a timer of no delay each): here each step's timer is held until
  // the test lets it go, and the player chooses and presses after as many
  // steps as `steps` says, the written window taken over in part.
  const holdStartSteps = () => {
    const realSetTimeout = window.setTimeout;
    window.quizTestSteps = {held: [], holding: true};
    window.setTimeout = function (action, delay, ...rest) {
      if (window.quizTestSteps.holding && !delay) {
        window.quizTestSteps.held.push(action);
        return 0;
      }
      return realSetTimeout.call(window, action, delay, ...rest);
    };
  };
  const kStartSteps = 4;  // before each of the three windows, before Form1 shows
  for (let steps = 1; steps <= kStartSteps; ++steps) {
    it(`chosen and pressed after ${steps} of the program's ${kStartSteps} start steps: "Korrekt" once, then Form2`, async () => {
      const site = await heldBackSite();
      const quiz = await browser.openBlank();
      try {
        await quiz.page.addInitScript(holdStartSteps);
        await quiz.page.goto(site.url);
        await written(quiz).waitFor({state: 'visible'});
        site.release();
        for (let step = 1; step <= steps; ++step) {
          await quiz.page.waitForFunction(() => window.quizTestSteps.held.length > 0);
          if (step < steps) await quiz.page.evaluate(() => window.quizTestSteps.held.shift()());
        }
        assert.equal(await written(quiz).count(), 1, 'the program took Form1 over before its last step');
        await act(quiz, ['choose 0', 'press']);
        await quiz.page.evaluate(() => {
          window.quizTestSteps.holding = false;
          for (const action of window.quizTestSteps.held.splice(0)) setTimeout(action, 0);
        });
        await quiz.started();
        assert.equal((await quiz.readNotice()).text, 'Korrekt');
        await dismissTheOneNotice(quiz);
        await quiz.close();
      } finally {
        await site.close();
      }
    });
  }

  it('the close control pressed before the program runs ends the program', async () => {
    const site = await heldBackSite();
    const quiz = await browser.openBlank();
    try {
      await quiz.page.goto(site.url);
      await written(quiz).getByRole('button', {name: 'Schließen'}).click();
      site.release();
      await quiz.expectEnded();
      await quiz.close();
    } finally {
      await site.close();
    }
  });

  // A page whose written window is not what its program makes (files of two
  // builds): the player still gets the program's window and a whole game, and
  // the console, which every browser test reads, says what is stale.
  const kStale = [
    {name: 'an answer of another text', rewrite: (page) => page.replace('>ein Fahrzeug<', '>ein Schiff<')},
    {name: 'a window of another caption', rewrite: (page) => page.replace('class="caption">Form1<', 'class="caption">Form9<')},
    {name: 'a control the program does not make',
      rewrite: (page) => page.replace('</div></div>\n</div>', '<span id="page-99" class="label control">Alt</span></div></div>\n</div>')},
  ];
  for (const stale of kStale) {
    it(`a stale written window (${stale.name}) fails loudly in the console and still plays`, async () => {
      const site = await heldBackSite(stale.rewrite);
      site.release();
      const quiz = await browser.openBlank();
      try {
        await quiz.page.goto(site.url);
        await quiz.started();
        await quiz.playGame({choices: [0, 0, 1], dismiss: ['ok', 'ok', 'ok']});
        assert.equal(quiz.errors.length, 1, `one complaint: ${quiz.errors.join('\n')}`);
        assert.match(quiz.errors[0], /written first window does not match the program/);
        quiz.errors.length = 0;
        await quiz.close();
      } finally {
        await site.close();
      }
    });
  }
});
