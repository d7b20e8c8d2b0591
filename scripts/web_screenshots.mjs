// Usage: node web_screenshots.mjs SITE_FOLDER OUTPUT_DIR
// Plays the web page in headless Chromium with the keyboard and takes the
// README's pictures: the first question, a notice and the result view on a
// desktop-sized screen, and the first question on a phone held upright.
import {mkdir} from 'node:fs/promises';
import {join} from 'node:path';

import {chromium} from 'playwright-core';

import {serveFolder} from '../tests/web/support/static_server.mjs';

const [siteFolder, outputDir] = process.argv.slice(2);
if (!siteFolder || !outputDir) {
  console.error('usage: node web_screenshots.mjs SITE_FOLDER OUTPUT_DIR');
  process.exit(2);
}
await mkdir(outputDir, {recursive: true});

const site = await serveFolder(siteFolder);
const browser = await chromium.launch({executablePath: process.env.QUIZ_CHROMIUM || '/usr/bin/chromium'});
const visibleWindow = (page, caption) =>
  page.locator('.window:not([hidden])').filter({has: page.locator('.caption', {hasText: new RegExp(`^${caption}$`)})});
const noticeGone = (page) => page.locator('dialog.notice[open]').waitFor({state: 'detached'});
// Form1 is written into the page; the program takes keys once it has taken it over.
const started = (page) => page.locator('.window[data-written]').waitFor({state: 'detached'});

try {
  // The window sits at its stored place; the picture shows it with a margin.
  const desktop = await browser.newPage({viewport: {width: 1160, height: 660}});
  await desktop.goto(site.url);
  await started(desktop);
  const form1 = visibleWindow(desktop, 'Form1');
  await form1.waitFor();
  const clip = async () => {
    const box = await form1.boundingBox();
    return {x: box.x - 24, y: box.y - 24, width: box.width + 48, height: box.height + 48};
  };
  const keys = desktop.keyboard;
  await keys.press('ArrowDown');
  await keys.press('ArrowUp');
  await desktop.screenshot({path: join(outputDir, 'web-question.png'), clip: await clip()});
  await keys.press('Tab');
  await keys.press('Enter');
  await desktop.locator('dialog.notice[open]').waitFor();
  await desktop.screenshot({path: join(outputDir, 'web-notice.png'), clip: await clip()});
  await keys.press('Enter');
  await noticeGone(desktop);
  for (const caption of ['Form2', 'Form3']) {
    await visibleWindow(desktop, caption).waitFor();
    await keys.press('Space');
    await keys.press('Tab');
    await keys.press('Enter');
    await desktop.locator('dialog.notice[open]').waitFor();
    await keys.press('Enter');
    await noticeGone(desktop);
  }
  await form1.waitFor();
  await desktop.screenshot({path: join(outputDir, 'web-result.png'), clip: await clip()});

  const phone = await browser.newPage({viewport: {width: 360, height: 640}, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
  await phone.goto(site.url);
  await started(phone);
  await visibleWindow(phone, 'Form1').waitFor();
  await phone.screenshot({path: join(outputDir, 'web-phone.png')});
} finally {
  await browser.close();
  await site.close();
}
