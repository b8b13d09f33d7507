"""Watches the game's real window on an X display from outside: when its first picture arrives, and how
many pictures it is sent over a stretch of time, through the X server's damage reports. A picture is
one burst of drawing; reports less than a few milliseconds apart belong to the same one."""

import ctypes
import select
import time

BURST_SECONDS = 0.004
SUBSTRUCTURE_NOTIFY = 1 << 19
MAP_NOTIFY = 19
DAMAGE_NOTIFY = 0
REPORT_NON_EMPTY = 3


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong)]


class ScreenWatch:
    def __init__(self, display):
        self.x = ctypes.CDLL("libX11.so.6")
        self.damage = ctypes.CDLL("libXdamage.so.1")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XPending.argtypes = [ctypes.c_void_p]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        self.x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.damage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                                      ctypes.POINTER(ctypes.c_int)]
        self.damage.XDamageCreate.restype = ctypes.c_ulong
        self.damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        self.damage.XDamageSubtract.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
        self.display = self.x.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError(f"no X display {display}")
        events, errors = ctypes.c_int(), ctypes.c_int()
        if not self.damage.XDamageQueryExtension(self.display, ctypes.byref(events), ctypes.byref(errors)):
            raise RuntimeError("the X server reports no damage")
        self.damage_event = events.value + DAMAGE_NOTIFY
        self.x.XSelectInput(self.display, self.x.XDefaultRootWindow(self.display), SUBSTRUCTURE_NOTIFY)
        self.x.XFlush(self.display)
        self.watched = []
        self.reports = []  # the times of damage reports, from time.perf_counter()

    def _events(self, seconds):
        """Takes the X events that come within the given seconds."""
        end = time.perf_counter() + seconds
        fd = self.x.XConnectionNumber(self.display)
        event = XEvent()
        while True:
            while self.x.XPending(self.display):
                self.x.XNextEvent(self.display, ctypes.byref(event))
                now = time.perf_counter()
                if event.type == MAP_NOTIFY:
                    window = ctypes.cast(ctypes.byref(event), ctypes.POINTER(XMapEvent)).contents.window
                    self.watched.append(self.damage.XDamageCreate(self.display, window, REPORT_NON_EMPTY))
                    self.x.XFlush(self.display)
                elif event.type == self.damage_event:
                    self.reports.append(now)
                    for damage in self.watched:
                        self.damage.XDamageSubtract(self.display, damage, 0, 0)
                    self.x.XFlush(self.display)
            left = end - time.perf_counter()
            if left <= 0:
                return
            select.select([fd], [], [], min(left, 0.05))

    def first_picture(self, most_seconds):
        """The time of the first damage report, waiting at most the given seconds; None if none came."""
        end = time.perf_counter() + most_seconds
        while not self.reports and time.perf_counter() < end:
            self._events(0.002)
        return self.reports[0] if self.reports else None

    def pictures(self, seconds):
        """How many bursts of drawing the watched windows get in the next given seconds."""
        self._events(0)
        begun = len(self.reports)
        self._events(seconds)
        bursts, last = 0, None
        for at in self.reports[begun:]:
            if last is None or at - last > BURST_SECONDS:
                bursts += 1
            last = at
        return bursts

    def settle(self, seconds):
        self._events(seconds)
