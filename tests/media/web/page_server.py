#!/usr/bin/env python3
"""A loopback web server for the web saver's tests.

Serves a folder on 127.0.0.1 at a free port, writes the port to a file once it listens,
and appends the path of every request it receives to a log file (one line each, flushed
at once). The path /never answers with headers and a first piece of the page, then
keeps the connection open without finishing it.

usage: page_server.py FOLDER PORT_FILE LOG_FILE
"""
import functools
import http.server
import os
import sys
import time


class Handler(http.server.SimpleHTTPRequestHandler):
    log_file = None

    def do_GET(self):
        with open(self.log_file, "a") as log:
            log.write(self.path + "\n")
        if self.path.startswith("/never"):
            self.send_response(200)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", "1000000")
            self.end_headers()
            self.wfile.write(b"<html><body style='background:#208040'>loading")
            self.wfile.flush()
            time.sleep(600)
            return
        super().do_GET()

    def log_message(self, *args):
        pass


def main():
    folder, port_file, log_file = sys.argv[1:4]
    Handler.log_file = log_file
    handler = functools.partial(Handler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    tmp = port_file + ".tmp"
    with open(tmp, "w") as f:
        f.write(str(server.server_address[1]))
    os.replace(tmp, port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
