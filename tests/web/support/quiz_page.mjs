// Plays the quiz's web page in Debian's Chromium the way a player does: real
// mouse clicks, key presses and taps through the browser's input pipeline.
// Reading what the page shows may look into the page; acting never does.
import assert from 'node:assert/strict';
import {chromium} from 'playwright-core';

import {serveFolder} from './static_server.mjs';

// What each window must show, and the answer that counts on it.
export const kWindows = {
  Form1: {question: 'Was ist ein Glaukom?', right: 0,
    answers: ['eine Augenerkrankung', 'ein Fahrzeug', 'eine Schwellung im Gesicht', 'ein Molekül']},
  Form2: {question: 'Was ist ein Axolotl?', right: 0,
    answers: ['ein Tier', 'eine Pflanze', 'ein Pilz ', 'ein Phantasiewesen']},
  Form3: {question: 'Wozu wird Coltan benötigt?', right: 1,
    answers: ['als Nahrungsmittelzusatz', 'als Halbleiterbaustein', 'als Isolierung', 'als Treibstoff für Motoren']},
};
export const kQuestionOrder = ['Form1', 'Form2', 'Form3'];
export const kProgramName = 'project1';

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set; run the browser tests through ctest (make test)`);
  return value;
}

export const siteFolder = () => required('QUIZ_WEB_SITE');

// One browser and one server for a file of tests; each test gets a fresh
// page, of the served folder or of another address (`url`).
export async function startBrowser() {
  const site = await serveFolder(siteFolder());
  const browser = await chromium.launch({executablePath: required('QUIZ_CHROMIUM')});
  return {
    url: site.url,
    async open(contextOptions = {}, url = site.url) {
      const context = await browser.newContext({locale: 'de-DE', ...contextOptions});
      const page = await context.newPage();
      const quiz = new QuizPage(page, context);
      await quiz.load(url);
      return quiz;
    },
    // A page not yet started: the test loads it and waits for what it expects.
    async openBlank(contextOptions = {}) {
      const context = await browser.newContext({locale: 'de-DE', ...contextOptions});
      return new QuizPage(await context.newPage(), context);
    },
    async stop() {
      await browser.close();
      await site.close();
    },
  };
}

export class QuizPage {
  constructor(page, context) {
    this.page = page;
    this.context = context;
    this.errors = [];
    page.on('pageerror', (error) => this.errors.push(error.message));
    page.on('console', (message) => { if (message.type() === 'error') this.errors.push(message.text()); });
  }

  // The page arrives with Form1 written into it; the program takes it over
  // once it runs, and only then does the window take input.
  async load(url) {
    await this.page.goto(url);
    await this.started();
  }

  async started() {
    await this.page.locator('.window[data-written]').waitFor({state: 'detached'});
    await this.window('Form1').waitFor({state: 'visible'});
  }

  async close() {
    await this.context.close();
    assert.deepEqual(this.errors, [], 'the page reported errors');
  }

  window(caption) {
    return this.page.locator('.window').filter({has: this.page.locator('.title-bar .caption', {hasText: new RegExp(`^${caption}$`)})});
  }

  // The open notice. A dismissed one stays on the page, unseen and out of
  // reach, until the player moves on (for screen readers, whose focus may
  // still be on its OK button).
  notice() {
    return this.page.locator('dialog.notice[open]');
  }

  async visibleWindows() {
    const shown = [];
    for (const caption of ['Form1', 'Form2', 'Form3']) if (await this.window(caption).isVisible()) shown.push(caption);
    return shown;
  }

  // The program goes on only after the browser has closed the notice, so
  // the next window may come a moment after the notice is gone: waits (up to
  // five seconds) for exactly `captions` to show, then checks it.
  async expectWindows(captions, message) {
    const deadline = Date.now() + 5000;
    let shown = await this.visibleWindows();
    while (JSON.stringify(shown) !== JSON.stringify(captions) && Date.now() < deadline) {
      await new Promise((resolve) => { setTimeout(resolve, 50); });
      shown = await this.visibleWindows();
    }
    assert.deepEqual(shown, captions, message);
  }

  // What a window shows: its question and its answers in order, with the
  // one chosen, as the player reads them.
  async contents(caption) {
    const window = this.window(caption);
    return {
      question: await window.locator('legend').textContent(),
      answers: await window.locator('.answer span').allTextContents(),
      chosen: (await window.locator('.answer input').evaluateAll((inputs) => inputs.findIndex((input) => input.checked))),
    };
  }

  async chooseByMouse(caption, index) {
    await this.window(caption).locator('.answer').nth(index).click();
  }

  async clickButton(caption) {
    await this.window(caption).getByRole('button', {name: 'Button1', exact: true}).click();
  }

  // Waits for the notice and reads its title and text.
  async readNotice() {
    const notice = this.notice();
    await notice.waitFor({state: 'visible'});
    return {title: await notice.locator('.caption').textContent(), text: await notice.locator('.notice-text').textContent()};
  }

  async dismissNotice(how) {
    const notice = this.notice();
    switch (how) {
      case 'ok': await notice.getByRole('button', {name: 'OK'}).click(); break;
      case 'close': await notice.getByRole('button', {name: 'Schließen'}).click(); break;
      case 'enter': await this.page.keyboard.press('Enter'); break;
      case 'escape': await this.page.keyboard.press('Escape'); break;
      default: throw new Error(`no way to dismiss a notice called ${how}`);
    }
    await notice.waitFor({state: 'detached'});
  }

  // A finger's tap on the middle of what `locator` finds, scrolled into
  // view first as the player would swipe to it.
  async tap(locator) {
    await locator.scrollIntoViewIfNeeded();
    const box = await locator.boundingBox();
    await this.page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  }

  // Resizes the viewport as a player's browser would, and waits for the next
  // frame: the browser hands the page its resize event before painting it.
  async resizeViewport(width, height) {
    await this.page.setViewportSize({width, height});
    await this.page.evaluate(() => new Promise((painted) => requestAnimationFrame(() => painted())));
  }

  // Fails unless all of what `locator` finds lies in the viewport.
  async expectWhollyVisible(locator, what) {
    const box = await locator.boundingBox();
    assert.ok(box, `${what} does not show`);
    const {width, height} = this.page.viewportSize();
    const inside = box.x >= 0 && box.y >= 0 && box.x + box.width <= width + 0.5 && box.y + box.height <= height + 0.5;
    assert.ok(inside, `${what} is not wholly in the ${width} x ${height} viewport: ${JSON.stringify(box)}`);
  }

  async closeWindow(caption) {
    await this.window(caption).getByRole('button', {name: 'Schließen'}).click();
  }

  // The program has ended: no window is left and the page says how to start again.
  async expectEnded() {
    const status = this.page.locator('#status');
    await status.filter({hasText: 'Das Programm ist beendet.'}).waitFor({state: 'visible'});
    assert.equal(await this.page.locator('.window').count(), 0, 'windows are left after the end');
    assert.match(await status.textContent(), /^Das Programm ist beendet\. Neu starten: Seite neu laden$/);
    assert.equal(await status.getByRole('link', {name: 'Seite neu laden'}).count(), 1);
  }

  // Plays the three questions (choices: the answer's index or -1 for none;
  // dismiss: how each notice goes) and checks every window, notice and the
  // result view on the way.
  async playGame({choices, dismiss}) {
    let score = 0;
    for (const [step, caption] of kQuestionOrder.entries()) {
      await this.expectWindows([caption], `only ${caption} shows`);
      const {question, answers} = kWindows[caption];
      assert.deepEqual(await this.contents(caption), {question, answers, chosen: -1});

      const choice = choices[step];
      if (choice >= 0) {
        await this.chooseByMouse(caption, choice);
        assert.equal((await this.contents(caption)).chosen, choice);
      }
      await this.clickButton(caption);
      const right = choice === kWindows[caption].right;
      if (right) ++score;
      assert.deepEqual(await this.readNotice(), {title: kProgramName, text: right ? 'Korrekt' : 'Falsch'});
      await this.dismissNotice(dismiss[step]);
    }

    await this.expectWindows(['Form1'], 'only Form1 shows the result');
    assert.equal(await this.resultLine(), `Sie haben ${score} Punkte erreicht!`);
    assert.equal(await this.button1Count('Form1'), 0, 'Button1 is gone');
    // The first answer stays chosen in the result view.
    assert.equal((await this.contents('Form1')).chosen, choices[0]);
  }

  button1Count(caption) {
    return this.window(caption).getByRole('button', {name: 'Button1'}).count();
  }

  async resultLine() {
    const label = this.window('Form1').locator('.label');
    return (await label.isVisible()) ? label.textContent() : null;
  }
}
