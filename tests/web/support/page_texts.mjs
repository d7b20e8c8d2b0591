// What the player can read on the page, and whether any of it is drawn over
// something else.
import assert from 'node:assert/strict';

// Every piece of text the player can see, with its boxes on the screen and
// whether it belongs to the element `selector`.
export function visibleTexts(page, selector) {
  return page.evaluate((selector) => {
    const message = document.querySelector(selector);
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    const texts = [];
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (!node.textContent.trim() || !node.parentElement.checkVisibility({visibilityProperty: true})) continue;
      const range = document.createRange();
      range.selectNodeContents(node);
      const boxes = [...range.getClientRects()].map(({left, top, right, bottom}) => ({left, top, right, bottom}));
      texts.push({text: node.textContent.trim(), inMessage: Boolean(message?.contains(node)), boxes});
    }
    return texts;
  }, selector);
}

export function assertNoOverlap(texts) {
  const overlap = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 &&
      Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
  for (const [index, first] of texts.entries()) {
    for (const second of texts.slice(index + 1)) {
      const clash = first.boxes.some((a) => second.boxes.some((b) => overlap(a, b)));
      assert.ok(!clash, `"${first.text}" and "${second.text}" are drawn over each other`);
    }
  }
}

// Every text of the shown windows and the notice that is not whole and
// inside its control: cut by an element that clips it, out of its control
// (a button, an answer, a group's caption, the title bar), or in a control
// that runs over its group's frame or out of the window. A label has no
// frame: its text must stay inside the window's client area. Resolves to
// one line per fault, none where all is well.
export function misplacedTexts(page) {
  return page.evaluate(() => {
    const faults = [];
    const inside = (inner, outer) => inner.left >= outer.left - 0.5 && inner.right <= outer.right + 0.5 &&
        inner.top >= outer.top - 0.5 && inner.bottom <= outer.bottom + 0.5;
    const where = (box) => `${Math.round(box.left)},${Math.round(box.top)} ${Math.round(box.width)} x ${Math.round(box.height)}`;
    const holders = '.answer, button, legend, .label, .title-bar, .notice-text';
    const frames = [...document.querySelectorAll('.window, dialog.notice[open]')].filter((frame) => frame.checkVisibility());
    for (const frame of frames) {
      const walker = document.createTreeWalker(frame, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const element = node.parentElement;
        if (!node.textContent.trim() || !element.checkVisibility({visibilityProperty: true})) continue;
        const range = document.createRange();
        range.selectNodeContents(node);
        const text = range.getBoundingClientRect();
        const name = `"${node.textContent.trim()}"`;
        const holder = element.closest(holders);
        const bound = holder && !holder.matches('.label') ? holder : element.closest('.client, .notice-text');
        if (bound && !inside(text, bound.getBoundingClientRect())) {
          faults.push(`${name} (${where(text)}) leaves its ${bound.className || bound.tagName.toLowerCase()} (${where(bound.getBoundingClientRect())})`);
        }
        for (let around = element; around && around !== frame.parentElement; around = around.parentElement) {
          const style = getComputedStyle(around);
          if (style.overflowX === 'visible' && style.overflowY === 'visible') continue;
          if (!inside(text, around.getBoundingClientRect())) faults.push(`${name} is cut by its ${around.className || around.tagName.toLowerCase()}`);
        }
        // A control of a group stays inside the group's frame, and every
        // control inside the window's client area.
        const answer = element.closest('.answer');
        const group = answer?.closest('.radio-group');
        if (answer && !inside(answer.getBoundingClientRect(), group.getBoundingClientRect())) {
          faults.push(`the answer ${name} crosses its group's frame`);
        }
        const control = element.closest('.control');
        const client = element.closest('.client');
        if (control && client && !inside(control.getBoundingClientRect(), client.getBoundingClientRect())) {
          faults.push(`the control of ${name} leaves the window`);
        }
      }
    }
    return faults;
  });
}
