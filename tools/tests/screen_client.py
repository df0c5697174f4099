#!/usr/bin/env python3
"""Reads one frame of a served screen, as a VNC viewer or the browser page would, and saves it.

    screen_client.py vnc HOST PORT OUT.ppm       RFB straight over TCP
    screen_client.py web HOST PORT OUT.ppm       RFB inside a WebSocket, the browser's way
    screen_client.py page URL                    fetches a page; fails unless it is the viewer (noVNC's)

Prints "SIZE width height" of the frame. With SCREEN_PASSWORD set in the environment it answers
the server's password challenge (VNC authentication); without it, a server that asks for one is
refused ("server wants a password"). Standard library only, and openssl for the challenge's DES.
"""
import base64
import hashlib
import os
import socket
import struct
import subprocess
import sys
import urllib.request

TIMEOUT = 30
CURSOR_ENCODING = -239


class ByteQueue:
    """Bytes received and not yet taken; reads whole amounts without copying the rest each time."""

    def __init__(self, receive):
        self.receive = receive
        self.data = bytearray()
        self.start = 0

    def push(self, chunk):
        if self.start > (1 << 20):
            del self.data[:self.start]
            self.start = 0
        self.data += chunk

    def take(self, n):
        while len(self.data) - self.start < n:
            chunk = self.receive()
            if not chunk:
                raise EOFError("connection closed")
            self.push(chunk)
        taken = bytes(self.data[self.start:self.start + n])
        self.start += n
        return taken


class TcpStream:
    def __init__(self, host, port):
        self.sock = socket.create_connection((host, port), TIMEOUT)

    def send(self, data):
        self.sock.sendall(data)

    def recv_some(self):
        return self.sock.recv(1 << 20)


class WebSocketStream:
    """A client of binary WebSocket messages (RFC 6455): frames from us are masked, the server's are not."""

    def __init__(self, host, port, path="/websockify"):
        self.sock = socket.create_connection((host, port), TIMEOUT)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f"GET {path} HTTP/1.1\r\nHost: {host}:{port}\r\nUpgrade: websocket\r\n"
                           f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
                           "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Protocol: binary\r\n\r\n").encode())
        head = b""
        while b"\r\n\r\n" not in head:
            chunk = self.sock.recv(4096)
            if not chunk:
                raise EOFError("no WebSocket handshake")
            head += chunk
        head, rest = head.split(b"\r\n\r\n", 1)
        self.pending = ByteQueue(lambda: self.sock.recv(1 << 20))
        self.pending.push(rest)
        if b" 101 " not in head.split(b"\r\n")[0]:
            raise RuntimeError("WebSocket refused: " + head.decode(errors="replace"))
        accept = base64.b64encode(hashlib.sha1((key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11").encode()).digest())
        if accept not in head:
            raise RuntimeError("wrong Sec-WebSocket-Accept")

    def send(self, data):
        mask = os.urandom(4)
        header = bytes([0x82])
        if len(data) < 126:
            header += bytes([0x80 | len(data)])
        elif len(data) < 65536:
            header += bytes([0x80 | 126]) + struct.pack(">H", len(data))
        else:
            header += bytes([0x80 | 127]) + struct.pack(">Q", len(data))
        self.sock.sendall(header + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(data)))

    def recv_some(self):
        while True:
            first, second = self.pending.take(2)
            length = second & 0x7F
            if length == 126:
                length = struct.unpack(">H", self.pending.take(2))[0]
            elif length == 127:
                length = struct.unpack(">Q", self.pending.take(8))[0]
            payload = self.pending.take(length)
            opcode = first & 0x0F
            if opcode == 8:
                raise EOFError("WebSocket closed")
            if opcode in (0, 1, 2) and payload:
                return payload


def vnc_response(password, challenge):
    """The challenge encrypted with DES, keyed by the password (8 bytes, each bit-reversed)."""
    key = bytes(int(f"{byte:08b}"[::-1], 2) for byte in password.encode()[:8].ljust(8, b"\0"))
    return subprocess.run(["openssl", "enc", "-des-ecb", "-provider", "legacy", "-provider", "default",
                           "-K", key.hex(), "-nopad"], input=challenge, capture_output=True, check=True).stdout


class Rfb:
    def __init__(self, stream):
        self.stream = stream
        self.queue = ByteQueue(stream.recv_some)

    def read(self, n):
        return self.queue.take(n)

    def handshake(self):
        version = self.read(12)
        if not version.startswith(b"RFB 003."):
            raise RuntimeError(f"not an RFB server: {version!r}")
        self.stream.send(b"RFB 003.008\n")
        count = self.read(1)[0]
        if count == 0:
            raise RuntimeError("server refused: " + self.read(struct.unpack(">I", self.read(4))[0]).decode())
        offered = self.read(count)
        password = os.environ.get("SCREEN_PASSWORD")
        if 1 in offered and password is None:
            self.stream.send(bytes([1]))
        elif 2 in offered and password is not None:
            self.stream.send(bytes([2]))
            self.stream.send(vnc_response(password, self.read(16)))
        else:
            raise RuntimeError("server wants a password" if password is None else "server takes no password")
        if struct.unpack(">I", self.read(4))[0] != 0:
            raise RuntimeError("security handshake failed")
        self.stream.send(bytes([1]))  # shared: other viewers stay connected
        width, height = struct.unpack(">HH", self.read(4))
        self.read(16)
        self.read(struct.unpack(">I", self.read(4))[0])
        return width, height

    def frame(self, width, height):
        # 32 bits per pixel, true colour, little-endian: blue, green, red, unused.
        self.stream.send(struct.pack(">BxxxBBBBHHHBBBxxx", 0, 32, 24, 0, 1, 255, 255, 255, 16, 8, 0))
        # Raw pixels, and the pointer apart from them (as a browser takes it), not painted into the frame.
        self.stream.send(struct.pack(">BxHii", 2, 2, 0, CURSOR_ENCODING))
        self.stream.send(struct.pack(">BBHHHH", 3, 0, 0, 0, width, height))
        pixels = bytearray(width * height * 3)
        covered = 0
        while covered < width * height:
            kind = self.read(1)[0]
            if kind != 0:
                self.skip_message(kind)
                continue
            self.read(1)
            for _ in range(struct.unpack(">H", self.read(2))[0]):
                x, y, w, h, encoding = struct.unpack(">HHHHi", self.read(12))
                if encoding == CURSOR_ENCODING:
                    self.read(w * h * 4 + (w + 7) // 8 * h)
                    continue
                if encoding != 0:
                    raise RuntimeError(f"unexpected encoding {encoding}")
                data = self.read(w * h * 4)
                for row in range(h):
                    line = data[row * w * 4:(row + 1) * w * 4]
                    start = ((y + row) * width + x) * 3
                    pixels[start:start + w * 3:3] = line[2::4]
                    pixels[start + 1:start + w * 3:3] = line[1::4]
                    pixels[start + 2:start + w * 3:3] = line[0::4]
                covered += w * h
        return bytes(pixels)

    def skip_message(self, kind):
        if kind == 2:  # bell
            return
        if kind == 3:  # clipboard text
            self.read(3)
            self.read(struct.unpack(">I", self.read(4))[0])
            return
        raise RuntimeError(f"unexpected server message {kind}")


def main(argv):
    if argv[1] == "page":
        with urllib.request.urlopen(argv[2], timeout=TIMEOUT) as answer:
            text = answer.read().decode(errors="replace")
        if answer.status != 200 or "core/rfb.js" not in text:
            raise SystemExit(f"{argv[2]} is not the viewer page")
        print("PAGE ok")
        return
    mode, host, port, out = argv[1], argv[2], int(argv[3]), argv[4]
    stream = TcpStream(host, port) if mode == "vnc" else WebSocketStream(host, port)
    rfb = Rfb(stream)
    width, height = rfb.handshake()
    pixels = rfb.frame(width, height)
    with open(out, "wb") as ppm:
        ppm.write(f"P6 {width} {height} 255\n".encode() + pixels)
    print(f"SIZE {width} {height}")


if __name__ == "__main__":
    main(sys.argv)
