// A static server of the site folder on a free port of the loopback, with the types a browser
// needs (a .wasm must be application/wasm to be compiled while it streams). Offline, it drops
// every connection as a machine without a network does; it counts the requests it was sent.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
};

export function typeOf(file) {
  return Types[path.extname(file).toLowerCase()] ?? 'application/octet-stream';
}

// Resolves to { url, requests, setOffline(on), close() }. `requests` lists the paths asked for.
// With `gzip` the files go compressed to a browser that takes it, as a web server sends them.
export function serve(folder, { gzip = false } = {}) {
  const root = fs.realpathSync(folder);
  let offline = false;
  const requests = [];
  const sockets = new Set();
  const server = http.createServer((req, res) => {
    if (offline) {
      req.socket.destroy();
      return;
    }
    const url = new URL(req.url, 'http://localhost');
    requests.push(url.pathname);
    let file = path.join(root, decodeURIComponent(url.pathname));
    if (url.pathname.endsWith('/')) file = path.join(file, 'index.html');
    let real;
    try {
      real = fs.realpathSync(file);
    } catch {
      real = null;
    }
    if (real === null || !real.startsWith(root + path.sep) || !fs.statSync(real).isFile()) {
      res.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
      res.end('not found');
      return;
    }
    // Revalidated on every use, as a static server's files are: unchanged, they are not sent again.
    const stat = fs.statSync(real);
    const etag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
    const headers = { 'Content-Type': typeOf(real), 'Cache-Control': 'no-cache', ETag: etag };
    if (req.headers['if-none-match'] === etag) {
      res.writeHead(304, headers);
      res.end();
      return;
    }
    if (gzip && /\bgzip\b/.test(req.headers['accept-encoding'] ?? '')) {
      const body = zlib.gzipSync(fs.readFileSync(real), { level: 9 });
      res.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', 'Content-Length': body.length });
      res.end(req.method === 'HEAD' ? undefined : body);
      return;
    }
    res.writeHead(200, headers);
    if (req.method === 'HEAD') res.end();
    else fs.createReadStream(real).pipe(res);
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        requests,
        setOffline(on) {
          offline = on;
          // Kept-alive connections would still carry requests.
          if (on) for (const s of sockets) s.destroy();
        },
        close() {
          for (const s of sockets) s.destroy();
          return new Promise((done) => server.close(done));
        },
      });
    });
  });
}
