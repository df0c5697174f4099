#!/usr/bin/env python3
"""The served screen as a person meets it in Chromium at 1280x800, from the first start on:

    browser_run.py URL DISPLAY SHOT.png

refused without the run's password or with another; the screen of the size that the window leaves
the page, whole in view without scrolling, at 1:1; the start-up dialog drawn, not black; the menu
bar pixel for pixel as on the X screen; a command dialog opened through the menu by keys opens
below the menu bar and stays above the main window after a click on the main window, which is then
drawn as the active one; the program closed in the page, and the page says it has ended. SHOT.png is the
page with the dialog above the main window, to look at (or the page when a check failed).
"""
import collections
import re
import subprocess
import sys
import time
from urllib.parse import urlsplit, urlunsplit

from chromium import Chromium

WIDTH, HEIGHT = 1280, 800
STATUS = "document.getElementById('status')"
CANVAS = "document.querySelector('#screen canvas')"


class Image:
    """An RGB picture, decoded from PNG through ImageMagick, with the crops the checks need."""

    def __init__(self, png):
        ppm = subprocess.run(["convert", "png:-", "ppm:-"], input=png, capture_output=True, check=True).stdout
        match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        self.width = int(match[1])
        self.pixels = ppm[match.end():]

    @classmethod
    def of_screen(cls, display):
        # import, not xwd: xwd shows a dialog above the main window black where the screen has it.
        return cls(subprocess.run(["import", "-display", display, "-window", "root", "png:-"],
                                  capture_output=True, check=True).stdout)

    def pixel(self, x, y):
        start = (y * self.width + x) * 3
        return self.pixels[start:start + 3]

    def crop(self, x, y, w, h):
        return [self.pixel(x + i, y + j) for j in range(h) for i in range(w)]


def window(display, name):
    """x, y, width, height of the X window NAME on DISPLAY (the desktop is at 0,0), or None."""
    answer = subprocess.run(["xwininfo", "-display", display, "-name", name], capture_output=True, text=True)
    if answer.returncode != 0:
        return None
    fields = dict(re.findall(r"^\s*(Absolute upper-left [XY]|Width|Height):\s*(-?\d+)", answer.stdout, re.M))
    return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
            int(fields["Width"]), int(fields["Height"]))


def shown_window(display, name):
    """As window(), once the window is mapped: before that, its place may not be the final one yet."""
    answer = subprocess.run(["xwininfo", "-display", display, "-name", name], capture_output=True, text=True)
    return window(display, name) if answer.returncode == 0 and "IsViewable" in answer.stdout else None


def wait_until(condition, what, timeout=60):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise SystemExit(f"FAILED: waited {timeout} s for {what}")
        time.sleep(0.2)


def page_image(page):
    return Image(page.screenshot())


def differing(a, b):
    return sum(1 for p, q in zip(a, b) if p != q)


def same_as_screen(page, display, rect, what):
    """The page shows RECT of the screen pixel for pixel (polled: the page follows the screen)."""
    def matches():
        shown, screen = page_image(page), Image.of_screen(display)
        return differing(shown.crop(*rect), screen.crop(*rect)) == 0 and shown
    return wait_until(matches, f"the page to show {what} as the screen has it", timeout=30)


def caption_colour(image, rect):
    """The caption bar's colour: the most common one along a row inside it, left of its buttons."""
    x, y, w, _ = rect
    row = image.crop(x + 4, y + 8, max(w - 60, 10), 1)
    return collections.Counter(row).most_common(1)[0][0]


def check_refused(page, url):
    parts = urlsplit(url)
    for query, said in (("", "needs its run's password"), ("password=wrong123", "Wrong password")):
        page.open(urlunsplit(parts._replace(query=query)))
        page.wait_for(f"{STATUS}.textContent.includes({said!r})", what=f"the page to say '{said}'")
        shown = page.evaluate(f"{CANVAS} ? {CANVAS}.width : 0")
        if shown:
            raise SystemExit(f"FAILED: with '{query}' the page got a screen {shown} pixels wide")
        print(f"ok: refused ({query or 'no password'})")


def check_fits_one_to_one(page, url, display):
    """The screen takes the size that the browser's window leaves the page: all of it in view,
    nothing to scroll, shown 1:1."""
    page.open(url)
    page.wait_for(f"{STATUS}.hidden && {CANVAS} && {CANVAS}.width === innerWidth && {CANVAS}.height === innerHeight",
                  what="the screen in the page, of the page's size")
    box = page.evaluate(f"(r => [r.x, r.y, r.width, r.height])({CANVAS}.getBoundingClientRect())"
                        f".concat([{CANVAS}.width, {CANVAS}.height, devicePixelRatio])")
    width, height = page.evaluate("[innerWidth, innerHeight]")
    if height >= HEIGHT:
        raise SystemExit(f"FAILED: the page has the whole window, {width}x{height}: nothing tests the fit")
    if box != [0, 0, width, height, width, height, 1]:
        raise SystemExit(f"FAILED: the screen is not shown whole and 1:1 in the {width}x{height} page: {box}")
    scrolled = page.evaluate("[document.documentElement.scrollWidth, document.documentElement.scrollHeight]")
    if scrolled != [width, height]:
        raise SystemExit(f"FAILED: the {width}x{height} page scrolls: {scrolled}")
    root = subprocess.run(["xwininfo", "-display", display, "-root"], capture_output=True, text=True).stdout
    screen = [int(v) for v in re.findall(r"^\s*(?:Width|Height):\s*(\d+)", root, re.M)]
    if screen != [width, height]:
        raise SystemExit(f"FAILED: the screen is {screen}, the page {width}x{height}")
    print(f"ok: the screen takes the page's {width}x{height} of a {WIDTH}x{HEIGHT} window, whole and 1:1")


def connect_through_start_up_dialog(page, display):
    """The first start asks for the connection: its dialog is drawn in the page, and answered there."""
    settings = wait_until(lambda: window(display, "Ustawienia"), "the start-up dialog")
    shown = same_as_screen(page, display, settings, "the start-up dialog")
    if len(set(shown.crop(*settings))) < 8:
        raise SystemExit("FAILED: the start-up dialog is blank in the page")
    print("ok: the start-up dialog is drawn")
    # Zatwierdź has the focus: Tab, Tab to the port (COM1), Tab to the rate (2400, 4800, 9600).
    for key in ("Tab", "Tab", "ArrowDown", "Tab", "ArrowDown", "ArrowDown", "ArrowDown", "Enter"):
        page.key(key)
    wait_until(lambda: not window(display, "Ustawienia"), "the start-up dialog to close")


def check_menu_bar(page, display, main_window):
    x, y, w, _ = main_window
    menu_bar = (x + 4, y + 22, w - 8, 20)
    shown = same_as_screen(page, display, menu_bar, "the menu bar")
    if len(set(shown.crop(*menu_bar))) < 3:
        raise SystemExit("FAILED: the menu bar has no text")
    print("ok: the menu bar is shown at its native size")


def check_dialog_stays_above(page, display, main_window, shot):
    # Sprzedaż > Rozpoczęcie transakcji, by keys.
    for key in ("F10", "ArrowRight", "ArrowRight", "ArrowRight", "ArrowDown", "Enter"):
        page.key(key)
    dialog = wait_until(lambda: shown_window(display, "LBTRSHDR"), "the command dialog")
    before = same_as_screen(page, display, dialog, "the command dialog")
    dx, dy, dw, dh = dialog
    mx, my, mw, mh = main_window
    if dy < my + 42:
        raise SystemExit(f"FAILED: the command dialog at {dx},{dy} covers the menu bar of the main window at {mx},{my}")
    # A point of the main window's client area that the dialog leaves free.
    page.click(*next((px, py) for px in range(mx + mw - 20, mx, -20) for py in range(my + mh - 20, my + 60, -20)
                     if not (dx <= px < dx + dw and dy <= py < dy + dh)))

    def dialog_stays():
        after = page_image(page)
        body = (dx + 4, dy + 24, dw - 8, dh - 28)
        # The focus rectangle goes when the dialog is no longer active: a few pixels.
        changed = differing(after.crop(*body), before.crop(*body))
        main_active = caption_colour(after, main_window) == caption_colour(before, dialog)
        return changed <= body[2] * body[3] // 50 and main_active and after
    after = wait_until(dialog_stays, "the dialog to stay above the main window, the main window active",
                       timeout=20)
    if caption_colour(after, dialog) == caption_colour(before, dialog):
        raise SystemExit("FAILED: the dialog is still drawn as the active window")
    with open(shot, "wb") as out:
        out.write(page.screenshot())
    print("ok: the command dialog stays above the main window, which is drawn active")


def close_in_page(page, main_window):
    x, y, w, _ = main_window
    # The main window's close box, at the right end of its caption.
    page.click(x + w - 14, y + 12)
    page.wait_for(f"{STATUS}.textContent.includes('BrivantDemo has ended')", timeout=60,
                  what="the page to say that BrivantDemo has ended")
    print("ok: the page says that BrivantDemo has ended")


def main(url, display, shot):
    with Chromium(WIDTH, HEIGHT, fill_window=False) as page:
        try:
            check_refused(page, url)
            check_fits_one_to_one(page, url, display)
            connect_through_start_up_dialog(page, display)
            main_window = window(display, "BrivantDemo")
            check_menu_bar(page, display, main_window)
            check_dialog_stays_above(page, display, main_window, shot)
            close_in_page(page, main_window)
        except SystemExit:
            # What the page showed when a check failed.
            with open(shot, "wb") as out:
                out.write(page.screenshot())
            print(f"the page is in {shot}")
            raise


if __name__ == "__main__":
    main(*sys.argv[1:4])
