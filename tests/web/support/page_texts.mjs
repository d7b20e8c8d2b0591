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
