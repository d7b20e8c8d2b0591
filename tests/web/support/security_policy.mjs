// The security policy careful hosts and school networks send, and what the
// browser refuses under it, as the page hears it (every refusal is a
// `securitypolicyviolation` event, in Chromium and in Firefox alike).

// Scripts and styles from the site itself, and WebAssembly; nothing inline.
export const kStrictPolicy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'";

// Run in every new document before its own scripts: keeps each refusal.
export function recordRefusals() {
  window.quizRefusals = [];
  document.addEventListener('securitypolicyviolation', (event) => {
    window.quizRefusals.push(`${event.effectiveDirective} refused ${event.blockedURI || 'inline'} ` +
        `(${event.sourceFile}:${event.lineNumber})`);
  }, true);
}

export const refusals = (page) => page.evaluate(() => window.quizRefusals);
