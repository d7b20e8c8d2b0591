// The quiz's page played in Debian's Firefox ESR, driven by puppeteer-core
// over WebDriver BiDi, the browsers' standard remote protocol. The games and
// their checks are QuizPage's (quiz_page.mjs); only reaching the page
// differs. Acting goes through the browser's input (mouse, keys); reading
// may look into the page.
import assert from 'node:assert/strict';
import puppeteer from 'puppeteer-core';

import {kQuestionOrder, QuizPage, siteFolder} from './quiz_page.mjs';
import {recordRefusals, refusals} from './security_policy.mjs';
import {serveFolder} from './static_server.mjs';

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set; run the browser tests through ctest (make test)`);
  return value;
}

// `languages`: the browser's languages, as its settings list them; `prefs`:
// more of its settings.
export async function startFirefox(languages = 'de-DE', prefs = {}) {
  const site = await serveFolder(siteFolder());
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: required('QUIZ_FIREFOX'),
    headless: true,
    extraPrefsFirefox: {'intl.locale.requested': languages, 'intl.accept_languages': languages, ...prefs},
  });
  return {
    siteUrl: site.url,
    async open(url = site.url, viewport = {width: 1280, height: 800}) {
      const quiz = await this.openBlank(viewport);
      await quiz.page.goto(url);
      await quiz.started();
      return quiz;
    },
    // A page not yet started: the test loads it and waits for what it expects.
    async openBlank(viewport = {width: 1280, height: 800}) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport(viewport);
      // Firefox does not put what a security policy refused among the
      // console's errors: the page's own record of it is checked instead.
      await page.evaluateOnNewDocument(recordRefusals);
      return new FirefoxQuiz(page, context);
    },
    async stop() {
      await browser.close();
      await site.close();
    },
  };
}

export class FirefoxQuiz extends QuizPage {
  constructor(page, context) {
    super({on: () => {}}, context);
    this.page = page;
    page.on('pageerror', (error) => this.errors.push(error.message));
    page.on('console', (message) => { if (message.type() === 'error') this.errors.push(message.text()); });
  }

  async started() {
    await this.page.waitForSelector('.window[data-written]', {hidden: true});
    await this.page.waitForSelector('.window:not([hidden])', {visible: true});
  }

  async close() {
    const refused = await refusals(this.page);
    await this.context.close();
    assert.deepEqual(this.errors, [], 'the page reported errors');
    assert.deepEqual(refused, [], 'the page\'s security policy refused a part of it');
  }

  // The selector of the window showing `caption` (its element's id).
  async windowSelector(caption) {
    const id = await this.page.$$eval('.window', (windows, caption) =>
      windows.find((window) => window.querySelector('.title-bar .caption').textContent === caption)?.id, caption);
    assert.ok(id, `no window ${caption}`);
    return `#${id}`;
  }

  visibleWindows() {
    return this.page.$$eval('.window', (windows, order) => order.filter((caption) => windows.some((window) =>
      window.querySelector('.title-bar .caption').textContent === caption && window.checkVisibility())), kQuestionOrder);
  }

  async contents(caption) {
    return this.page.$eval(await this.windowSelector(caption), (window) => ({
      question: window.querySelector('legend').textContent,
      answers: [...window.querySelectorAll('.answer span')].map((text) => text.textContent),
      chosen: [...window.querySelectorAll('.answer input')].findIndex((input) => input.checked),
    }));
  }

  async chooseByMouse(caption, index) {
    await this.page.click(`${await this.windowSelector(caption)} .answer:nth-of-type(${index + 1}) span`);
  }

  async clickButton(caption) {
    await this.page.click(`${await this.windowSelector(caption)} button.button`);
  }

  async readNotice() {
    const notice = await this.page.waitForSelector('dialog.notice[open]', {visible: true});
    return notice.evaluate((dialog) => ({
      title: dialog.querySelector('.caption').textContent, text: dialog.querySelector('.notice-text').textContent,
    }));
  }

  async dismissNotice(how) {
    switch (how) {
      case 'ok': await this.page.click('dialog.notice[open] .notice-buttons button'); break;
      case 'close': await this.page.click('dialog.notice[open] .close'); break;
      case 'enter': await this.page.keyboard.press('Enter'); break;
      case 'escape': await this.page.keyboard.press('Escape'); break;
      default: throw new Error(`no way to dismiss a notice called ${how}`);
    }
    await this.page.waitForSelector('dialog.notice[open]', {hidden: true});
  }

  async button1Count(caption) {
    return this.page.$eval(await this.windowSelector(caption), (window) =>
      [...window.querySelectorAll('button.button')].filter((button) => button.checkVisibility()).length);
  }

  async resultLine() {
    return this.page.$eval(await this.windowSelector('Form1'), (window) => {
      const label = window.querySelector('.label');
      return label.checkVisibility() ? label.textContent : null;
    });
  }

  // The element that has the focus, as the player would name it.
  focused() {
    return this.page.evaluate(() => {
      const element = document.activeElement;
      if (element.matches('input[type=radio]')) return `answer ${element.parentElement.textContent}`;
      return `${element.tagName.toLowerCase()} ${element.getAttribute('aria-label') ?? element.textContent}`;
    });
  }
}
