// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
#define _POSIX_C_SOURCE 200809L

#include "xwatch.h"

#include <poll.h>
#include <time.h>

// Every timestamp in the watch comes from here, so all times are milliseconds on one monotonic
// clock that does not jump when the wall clock is changed.
double now_ms(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

int xwatch_init(struct xwatch* watch, Display* dpy) {
  int damage_error;
  watch->dpy = dpy;
  watch->count = 0;
  watch->mapped = None;
  if (!XDamageQueryExtension(dpy, &watch->damage_event, &damage_error)) return 0;
  // The DAMAGE extension reports its events at an offset from its first event code, so the stored
  // code is that base plus XDamageNotify; `handle` compares event types against it.
  watch->damage_event += XDamageNotify;
  XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
  // Passing True discards any events already queued, so only what happens after this call is seen.
  XSync(dpy, True);
  return 1;
}

// This is a linear search over at most XWATCH_MAX_WINDOWS entries. It returns a mutable pointer
// from a const watch, so `handle` can stamp the entry it finds.
static struct xwatch_window* find(const struct xwatch* watch, Window window) {
  for (int i = 0; i < watch->count; ++i) {
    if (watch->windows[i].window == window) return (struct xwatch_window*)&watch->windows[i];
  }
  return NULL;
}

static void handle(struct xwatch* watch, const XEvent* ev, double when) {
  if (ev->type == watch->damage_event) {
    const XDamageNotifyEvent* damage = (const XDamageNotifyEvent*)ev;
    // Damage to a window with no entry is dropped. This covers override-redirect windows and
    // windows created after the table filled.
    struct xwatch_window* w = find(watch, damage->drawable);
    if (w) w->last_damage = when;
    return;
  }
  switch (ev->type) {
    case CreateNotify:
      // Once 64 windows are recorded, later top-level windows get no DAMAGE object, so
      // `xwatch_settle` never sees them drawn.
      if (ev->xcreatewindow.override_redirect || watch->count == XWATCH_MAX_WINDOWS) return;
      /* Raw rectangles need no acknowledging: every drawing request reports itself. */
      watch->windows[watch->count++] = (struct xwatch_window){
          .window = ev->xcreatewindow.window,
          .damage = XDamageCreate(watch->dpy, ev->xcreatewindow.window, XDamageReportRawRectangles),
          .last_damage = -1,
      };
      // The flush sends the DamageCreate request right away, ahead of the time the program can map
      // and draw into the window.
      XFlush(watch->dpy);
      return;
    case MapNotify:
      if (ev->xmap.override_redirect) return;
      // Only the latest map is kept. A second map read before `xwatch_take_map` overwrites the
      // first.
      watch->mapped = ev->xmap.window;
      watch->mapped_at = when;
      return;
    default:
      return;
  }
}

int xwatch_next(struct xwatch* watch, double deadline) {
  for (;;) {
    if (XPending(watch->dpy)) {
      XEvent ev;
      XNextEvent(watch->dpy, &ev);
      handle(watch, &ev, now_ms());
      // One event is handled per call, so callers re-check their own condition between events.
      return 1;
    }
    const double left = deadline - now_ms();
    if (left <= 0) return 0;
    struct pollfd pfd = {.fd = ConnectionNumber(watch->dpy), .events = POLLIN};
    /* Round up, so that a wait of 0.3 ms does not become a busy loop. */
    poll(&pfd, 1, (int)left + 1);
  }
}

void xwatch_run_until(struct xwatch* watch, double until) {
  while (xwatch_next(watch, until)) {
  }
}

Window xwatch_take_map(struct xwatch* watch, Window ignore, double* when) {
  const Window mapped = watch->mapped;
  // The map is taken even when it is `ignore`, so a map of the ignored window is dropped rather
  // than kept for a later call.
  watch->mapped = None;
  if (mapped == None || mapped == ignore) return None;
  *when = watch->mapped_at;
  return mapped;
}

double xwatch_last_damage(const struct xwatch* watch, Window window) {
  const struct xwatch_window* w = find(watch, window);
  return w ? w->last_damage : -1;
}

double xwatch_settle(struct xwatch* watch, Window window, double since, double quiet_ms,
                     double deadline, int need_damage) {
  for (;;) {
    const double last = xwatch_last_damage(watch, window);
    const int drawn = last >= since;
    // Example: since=100, quiet_ms=50, with damage at 120 gives a wake time of 170. If more damage
    // comes at 160, the wake time moves to 210. With no damage, the wait runs until `deadline`
    // when damage is needed, else until 150, which returns -1.
    const double wake = drawn ? last + quiet_ms : need_damage ? deadline : since + quiet_ms;
    const double t = now_ms();
    if (t >= wake) return drawn ? last : -1;
    // This is reached when damage keeps pushing the wake time past the deadline.
    if (t >= deadline) return -1;
    xwatch_next(watch, wake < deadline ? wake : deadline);
  }
}
