// Build step of the web page: copies assets/ for the page's data file, byte for byte but for the
// lines that are only a comment, which are emptied. The page never reads comments, and they are a
// third of the assets' packed bytes; each line stays (empty), so a load error names the same line
// as in assets/. A text cannot span lines, so a line whose first non-blank character is '#' is a
// comment whole. Files of other kinds are copied unchanged.
// Usage: node packAssets.js ASSETS_DIR OUT_DIR
'use strict';

const fs = require('fs');
const path = require('path');

const [assetsDir, outDir] = process.argv.slice(2);
if (!assetsDir || !outDir) {
  throw new Error('usage: node packAssets.js ASSETS_DIR OUT_DIR');
}

// The data files' kinds (docs/data-format.md), all read by the engine's one lexer.
const kDataKinds = new Set(['.scene', '.prefab', '.material', '.clip', '.sound', '.sprite', '.cfg']);

const withoutCommentLines = (text) => text.replace(/^[ \t]*#[^\n]*$/gm, '');

function pack(from, to) {
  fs.mkdirSync(to, {recursive: true});
  for (const entry of fs.readdirSync(from, {withFileTypes: true})) {
    const source = path.join(from, entry.name);
    const target = path.join(to, entry.name);
    if (entry.isDirectory()) {
      pack(source, target);
    } else if (kDataKinds.has(path.extname(entry.name))) {
      fs.writeFileSync(target, withoutCommentLines(fs.readFileSync(source, 'latin1')), 'latin1');
    } else {
      fs.copyFileSync(source, target);
    }
  }
}

fs.rmSync(outDir, {recursive: true, force: true});
pack(assetsDir, outDir);
