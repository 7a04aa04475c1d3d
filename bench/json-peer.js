#!/usr/bin/env node
// The peer figure for loading a save: node's own JSON.parse of the same game as JSON text, which
// bench_save writes (run it first, e.g. `bench_save --benchmark_filter=JsonRoundTrip`).
//   node bench/json-peer.js [file] [rounds]
const fs = require('fs');
const os = require('os');
const path = require('path');

const file = process.argv[2] || path.join(os.tmpdir(), 'qova_bench_save', 'BenchSlot.json');
const rounds = Number(process.argv[3] || 15);
const text = fs.readFileSync(file, 'utf8');

// Each round parses for at least 200 ms and keeps its mean; the figure is the fastest round, as
// bench/compare-builds takes the fastest repetition: the others were slowed by the machine.
function round() {
  let count = 0;
  let kept = null;
  const start = process.hrtime.bigint();
  let elapsed = 0n;
  while (elapsed < 200_000_000n) {
    kept = JSON.parse(text);
    ++count;
    elapsed = process.hrtime.bigint() - start;
  }
  if (kept === null) throw new Error('nothing parsed');
  return Number(elapsed) / 1e6 / count;
}

for (let i = 0; i < 3; ++i) round(); // warm up the compiler
const times = [];
for (let i = 0; i < rounds; ++i) times.push(round());
times.sort((a, b) => a - b);
const median = times[Math.floor(times.length / 2)];
console.log(`JSON.parse of ${text.length} bytes (${file}): fastest ${times[0].toFixed(3)} ms, median ${median.toFixed(3)} ms ` +
            `over ${rounds} rounds; node ${process.version}; load ${os.loadavg().map((l) => l.toFixed(2)).join(' ')}`);
