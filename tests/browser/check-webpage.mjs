// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The column's web page in a real browser: node check-webpage.mjs CHROMIUM AXE PAGE SHOTS SUITNAMES
// opens PAGE (a file) headless at a phone's width and a desktop's, and fails when anything is wider
// than the screen, when the page asks for anything beyond itself, when axe-core finds a violation,
// or when a screen reader would not read the suits of the first diagram by SUITNAMES (the page's
// language's names, comma-separated). Screenshots go to SHOTS/webpage-WIDTH.png.

import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(path.join(process.cwd(), 'package.json'));
const puppeteer = require('puppeteer-core');

const [chromium, axePath, pagePath, shots, suitNames] = process.argv.slice(2);
const pageUrl = 'file://' + path.resolve(pagePath);
const axeSource = fs.readFileSync(axePath, 'utf8');
const expectedNames = suitNames.split(',');
const failures = [];

const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--hide-scrollbars', '--font-render-hinting=none'],
});
try {
    for (const width of [360, 1280]) {
        const phone = width < 600;
        const page = await browser.newPage();
        const fetched = [];
        page.on('request', (request) => {
            if (request.url() !== pageUrl) fetched.push(request.url());
        });
        await page.setViewport({ width, height: phone ? 740 : 900, deviceScaleFactor: 1, isMobile: phone, hasTouch: phone });
        await page.goto(pageUrl, { waitUntil: 'load' });

        // Nothing sideways: neither the document nor any element reaches past the screen's right edge.
        // A phone lays out a page wider than itself and zooms out, so the window's own width counts too.
        const wide = await page.evaluate((screen) => {
            const found = [];
            if (window.innerWidth > screen)
                found.push(`the page is laid out ${window.innerWidth} px wide, zoomed out to fit`);
            if (document.documentElement.scrollWidth > screen)
                found.push(`the document is ${document.documentElement.scrollWidth} px wide`);
            for (const element of document.body.querySelectorAll('*')) {
                const right = element.getBoundingClientRect().right;
                if (right > screen + 0.5)
                    found.push(`<${element.tagName.toLowerCase()} class="${element.className}"> reaches ${Math.round(right)} px`);
            }
            return found;
        }, width);
        for (const what of wide) failures.push(`${width} px: ${what}`);
        if (fetched.length > 0) failures.push(`${width} px: the page fetched ${fetched.join(', ')}`);

        await page.screenshot({ path: path.join(shots, `webpage-${width}.png`), fullPage: true });

        // axe-core with its default rules: WCAG 2 A and AA, and its best practices.
        await page.evaluate(axeSource);
        const axe = await page.evaluate(async () => {
            const results = await window.axe.run(document);
            const brief = (list) => list.map((r) => ({ id: r.id, impact: r.impact, nodes: r.nodes.length,
                targets: r.nodes.slice(0, 3).map((n) => n.target.join(' ')) }));
            return { passes: results.passes.length, violations: brief(results.violations),
                incomplete: brief(results.incomplete), inapplicable: results.inapplicable.length };
        });
        console.log(`${width} px: axe ${axe.passes} rules passed, ${axe.violations.length} violated, `
            + `${axe.incomplete.length} to review by hand, ${axe.inapplicable} not applicable`);
        for (const v of axe.violations)
            failures.push(`${width} px: axe ${v.id} (${v.impact}) on ${v.nodes} element(s): ${v.targets.join('; ')}`);
        for (const r of axe.incomplete)
            console.log(`  to review: ${r.id} on ${r.nodes} element(s): ${r.targets.join('; ')}`);

        // What a screen reader reads for the first diagram: the hands by name, the suits by name.
        if (phone) {
            const diagram = await page.$('figure.deal');
            const tree = await page.accessibility.snapshot({ root: diagram, interestingOnly: false });
            // What is read: the names of the nodes, an image's by its name alone (its content is
            // presentational), the text boxes being parts of the text above them.
            const names = [];
            const walk = (node) => {
                if (!node || node.role === 'InlineTextBox') return;
                if (node.name && node.name.trim()) names.push(node.name.trim());
                if (node.role === 'image' || node.role === 'img') return;
                for (const child of node.children ?? []) walk(child);
            };
            walk(tree);
            const read = names.join(' | ');
            console.log(`first diagram as a screen reader has it: ${read.slice(0, 300)} …`);
            for (const name of expectedNames) {
                if (!names.includes(name)) failures.push(`the diagram's suits are not read as "${name}"`);
            }
            if (/[\u2660-\u2667]/.test(read)) failures.push('the diagram has a suit sign read without its name');
            if (/suit/i.test(read)) failures.push('the diagram reads a suit by its sign\'s Unicode name');
        }
        await page.close();
    }
} finally {
    await browser.close();
}

if (failures.length > 0) {
    for (const failure of failures) console.log(`FAIL: ${failure}`);
    process.exit(1);
}
console.log('the web page fits 360 and 1280 px, fetches nothing, has no axe violation and names its suits');
