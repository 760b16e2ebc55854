// Build step of the web page: copies a script of the page (page.js) with the lines that are only a
// comment emptied: the comments are a third of its packed bytes. Each line stays (empty), so an
// error's line number names the same line as in the source. The page's scripts have no text that
// spans lines (no template literals), so a line whose first non-blank characters are '//' is a
// comment whole; a script with a backtick is refused rather than risked.
// Usage: node packScript.js SOURCE TARGET
'use strict';

const fs = require('fs');

const [source, target] = process.argv.slice(2);
if (!source || !target) {
  throw new Error('usage: node packScript.js SOURCE TARGET');
}
const lines = fs.readFileSync(source, 'utf8').split('\n');
const code = lines.filter((line) => !/^[ \t]*\/\//.test(line));
if (code.some((line) => line.includes('`'))) {
  throw new Error(`${source}: a template literal may span lines; the packer keeps to scripts without them`);
}
fs.writeFileSync(target, lines.map((line) => (/^[ \t]*\/\//.test(line) ? '' : line)).join('\n'));
