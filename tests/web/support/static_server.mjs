// Serves one folder over HTTP on 127.0.0.1, as any static web host would
// (the page loads its WebAssembly with fetch, which file: URLs do not allow).
import {createServer} from 'node:http';
import {readFile} from 'node:fs/promises';
import {extname, join, normalize} from 'node:path';
import {brotliCompressSync, gzipSync} from 'node:zlib';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

// Resolves to {url, close()}; the server answers until closed. `types` puts
// other content types in place of kTypes' (as hosts that do not know .wasm
// send it); `headers` go with every answer (a host's security policy);
// `deliver(path, file)` may send something else than the file itself: it
// resolves to {status, body, headers} or to nothing, and may take its time,
// as a slow server does; `compression` ('gzip' or 'br') compresses every
// file for a browser that accepts it, as hosts do.
export function serveFolder(folder, {types = {}, headers = {}, compression, deliver = async () => undefined} = {}) {
  const kCompress = {gzip: gzipSync, br: brotliCompressSync};
  const send = (request, response, status, fileHeaders, body) => {
    const accepted = (request.headers['accept-encoding'] ?? '').split(/\s*,\s*/).map((coding) => coding.split(';')[0]);
    if (compression && accepted.includes(compression) && body.length > 0) {
      response.writeHead(status, {...fileHeaders, 'content-encoding': compression, vary: 'Accept-Encoding'});
      response.end(kCompress[compression](body));
    } else {
      response.writeHead(status, fileHeaders);
      response.end(body);
    }
  };
  const server = createServer(async (request, response) => {
    let path = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    if (path.endsWith('/')) path += 'index.html';
    const file = join(folder, normalize(path).replace(/^(\.\.[/\\])+/, ''));
    const type = types[extname(file)] ?? kTypes[extname(file)] ?? 'application/octet-stream';
    const sent = await deliver(path, file);
    if (sent) {
      send(request, response, sent.status ?? 200, {'content-type': type, ...headers, ...sent.headers}, Buffer.from(sent.body ?? ''));
      return;
    }
    try {
      send(request, response, 200, {'content-type': type, ...headers}, await readFile(file));
    } catch {
      response.writeHead(404, {'content-type': 'text/plain'});
      response.end('not found');
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => resolve({
      url: `http://127.0.0.1:${server.address().port}/`,
      close: () => new Promise((done) => {
        server.closeAllConnections();
        server.close(done);
      }),
    }));
  });
}

// The site in `folder` with its WebAssembly (`wasm`, a path such as
// '/project1.wasm') held back until `release()`, as on a slow connection,
// and index.html as `rewrite` makes it from its text. Resolves to
// {url, release(), close()}.
export async function serveHoldingBack(folder, wasm, rewrite = (page) => page) {
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  const server = await serveFolder(folder, {
    async deliver(path, file) {
      if (path === wasm) {
        await held;
        return {body: await readFile(file)};
      }
      if (path === '/index.html') return {body: rewrite(await readFile(file, 'utf8'))};
      return undefined;
    },
  });
  return {url: server.url, release, async close() { release(); await server.close(); }};
}
