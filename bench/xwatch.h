// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
/*
 * xwatch - the X events a start-up benchmark waits for: top-level windows being
 * mapped and being drawn into (DAMAGE), each stamped with CLOCK_MONOTONIC as it is read.
 *
 * With no window manager every top-level window is a child of the root window. The
 * watch selects SubstructureNotify on the root window and gives every top-level window a
 * DAMAGE object the moment its CreateNotify is read: that is before the window can be
 * mapped and exposed, so its first drawing is never missed.
 */
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

enum { XWATCH_MAX_WINDOWS = 64 };

struct xwatch_window {
  Window window;
  Damage damage;
  double last_damage; /* ms, -1 until first drawn */
};

struct xwatch {
  Display* dpy;
  int damage_event;
  struct xwatch_window windows[XWATCH_MAX_WINDOWS];
  int count;
  /* The latest top-level map read, None once taken by xwatch_take_map. */
  Window mapped;
  double mapped_at;
};

double now_ms(void);

/* Starts watching the root window; 0 when the server has no DAMAGE extension. */
int xwatch_init(struct xwatch* watch, Display* dpy);

/* Handles the next event, waiting for it until `deadline` (ms); 0 when none came. */
int xwatch_next(struct xwatch* watch, double deadline);

/* Handles every event until `until` (ms). */
void xwatch_run_until(struct xwatch* watch, double until);

/* The top-level window mapped since the last call, other than `ignore`, or None. */
Window xwatch_take_map(struct xwatch* watch, Window ignore, double* when);

/* When `window` was last drawn into, -1 when never. */
double xwatch_last_damage(const struct xwatch* watch, Window window);

/*
 * When drawing into `window` that follows `since` settles: the last DAMAGE after `since`
 * that is followed by `quiet_ms` with none. Waits for the first damage until `deadline`
 * when `need_damage`, else only `quiet_ms` from `since`. Returns -1 when nothing was drawn,
 * or when the window was still being drawn into at `deadline`.
 */
double xwatch_settle(struct xwatch* watch, Window window, double since, double quiet_ms,
                     double deadline, int need_damage);
