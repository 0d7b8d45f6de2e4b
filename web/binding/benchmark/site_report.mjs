// The library's site report in WebAssembly, as tools/benchmark.sh measures it against the native
// estimator's: a site document's bytes read, its figures worked out and its JSON report written,
// as `morvane-estimate --site FILE --json --si` does for a site that names no units (which the
// web planner shows in decimal units, as the desktop planner does). Prints the median
// seconds of the runs, after one that warms the engine up, and writes the report
// to REPORT, so that it can be held to the estimator's byte for byte.
// Usage: node site_report.mjs SITE RUNS REPORT
import { readFileSync, writeFileSync } from "node:fs";
import { performance } from "node:perf_hooks";
import { loadLibrary } from "../tests/load_library.mjs";

const [sitePath, runs, reportPath] = process.argv.slice(2);
const library = await loadLibrary();
const content = readFileSync(sitePath);

function report() {
  const session = new library.SiteSession();
  const opened = JSON.parse(session.open(content, sitePath));
  if (opened.error) {
    throw new Error(opened.error);
  }
  const text = session.report("json", "decimal");
  session.delete();
  return text;
}

writeFileSync(reportPath, report());
const seconds = [];
for (let run = 0; run < Number(runs); ++run) {
  const start = performance.now();
  report();
  seconds.push((performance.now() - start) / 1000);
}
seconds.sort((a, b) => a - b);
console.log(seconds[Math.floor(seconds.length / 2)].toFixed(4));
