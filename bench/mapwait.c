// SPDX-FileCopyrightText: 2026 The Quillix developers
// SPDX-License-Identifier: MIT
/*
 * mapwait - what a user waits for, timed from outside a program: its start to its first
 * top-level window mapped and painted, a click to the next window mapped and painted, and
 * typed keys to the window redrawn.
 *
 * Usage: mapwait [-t TIMEOUT_S] [-s SETTLE_MS] [-q QUIET_MS] [-c X,Y]
 *                [-k KEYS] [-K KEYSYM] [-r KEYSYM:EVERY] [-Q KEY_QUIET_MS]
 *                -- COMMAND [ARG...]
 *
 * Listens on the root window before it forks (xwatch.h), so neither the MapNotify of the
 * program's first top-level window nor its first drawing can be missed. Times come from
 * CLOCK_MONOTONIC, the start being taken just before fork().
 *
 * "Painted" is the last DAMAGE event on the window that is followed by QUIET_MS (200) with
 * none: the program has drawn its frame and stopped drawing. The figure is the time that
 * last damage was read, not the end of the quiet spell.
 *
 * SETTLE_MS after the map it samples VmRSS of the program. With -c it then clicks button 1
 * at client point (X, Y) of that window through XTest, times the click to the next
 * top-level map and to that window painted, and samples VmRSS again SETTLE_MS after that
 * map (giving up after TIMEOUT_S). With -k it then gives the last mapped window the input
 * focus and types KEYS keys of KEYSYM (default 7) through XTest, one at a time: press, wait
 * until the window's drawing settles (KEY_QUIET_MS, 50, with no DAMAGE), release, wait
 * again. A key's latency is its press to the last DAMAGE of the drawing it caused. With -r
 * it also presses a key that is not timed after every EVERY keys (a clear key, for a display
 * that takes only so many digits). Finally
 * it ends the program (SIGTERM, then SIGKILL).
 *
 * Prints one line of key=value pairs on stdout:
 *   status=ok map_ms=.. cpu_ms=.. paint_ms=.. paint_cpu_ms=.. rss_kb=.. map_clock=..
 *             [click_ms=.. click_cpu_ms=.. click_paint_ms=.. click_paint_cpu_ms=..
 *              click_rss_kb=..]
 *             [keys=N key_med=.. key_p90=.. key_max=.. key_cpu_ms=.. key_all=A,B,..]
 * cpu_ms is the CPU time the program had used when its window was mapped, paint_cpu_ms
 * when its drawing had settled; the click_ figures are the CPU time it used from the click
 * on. key_cpu_ms is its CPU time per key (press and release), key_all every key's latency.
 * map_clock is the map's CLOCK_MONOTONIC time in seconds, for lining the map up with a
 * profile recorded on that clock (perf record -k CLOCK_MONOTONIC).
 * status is "timeout" when no window came, "exited" when the program ended first;
 * a figure is NA when what it waits for did not happen; keys counts the keys that drew.
 */
#define _POSIX_C_SOURCE 200809L

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <dirent.h>
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "xwatch.h"

static void sleep_ms(double ms) {
  struct timespec ts = {.tv_sec = (time_t)(ms / 1000),
                        .tv_nsec = (long)((ms - (time_t)(ms / 1000) * 1000) * 1e6)};
  while (nanosleep(&ts, &ts) == -1 && errno == EINTR) {
  }
}

static long vm_rss_kb(pid_t pid) {
  char path[64], line[256];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* f = fopen(path, "r");
  if (!f) return -1;
  long kb = -1;
  while (fgets(line, sizeof line, f))
    if (sscanf(line, "VmRSS: %ld kB", &kb) == 1) break;
  fclose(f);
  return kb;
}

/* CPU time of all the program's threads so far, from the scheduler's
 * nanosecond counters; unlike wall time it hardly grows with the load that
 * other processes put on the machine. */
static double cpu_ms(pid_t pid) {
  char path[64], line[128];
  snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
  DIR* tasks = opendir(path);
  if (!tasks) return -1;
  double total_ns = 0;
  struct dirent* task;
  while ((task = readdir(tasks))) {
    if (task->d_name[0] == '.') continue;
    char stat_path[600];
    snprintf(stat_path, sizeof stat_path, "%s/%s/schedstat", path, task->d_name);
    FILE* f = fopen(stat_path, "r");
    if (!f) continue;
    double run_ns;
    if (fgets(line, sizeof line, f) && sscanf(line, "%lf", &run_ns) == 1) total_ns += run_ns;
    fclose(f);
  }
  closedir(tasks);
  return total_ns / 1e6;
}

static int child_gone(pid_t pid) {
  int st;
  return waitpid(pid, &st, WNOHANG) == pid;
}

enum wait_result { MAPPED, TIMED_OUT, CHILD_EXITED };

/* Waits for the map of a top-level window other than `ignore`, looking every 20 ms
 * whether the program has died. */
static enum wait_result wait_for_map(struct xwatch* watch, pid_t child, double deadline,
                                     Window ignore, Window* mapped, double* when) {
  for (;;) {
    if ((*mapped = xwatch_take_map(watch, ignore, when)) != None) return MAPPED;
    if (child_gone(child)) return CHILD_EXITED;
    const double t = now_ms();
    if (t >= deadline) return TIMED_OUT;
    xwatch_next(watch, deadline - t < 20 ? deadline : t + 20);
  }
}

static void end_child(pid_t pid) {
  if (kill(pid, SIGTERM) != 0) return;
  for (int i = 0; i < 300; ++i) {
    if (child_gone(pid)) return;
    sleep_ms(10);
  }
  kill(pid, SIGKILL);
  waitpid(pid, NULL, 0);
}

/* Prints " NAME=MS" relative to `from`, or NA when `at` is -1. */
static void print_since(const char* name, double at, double from) {
  if (at < 0)
    printf(" %s=NA", name);
  else
    printf(" %s=%.2f", name, at - from);
}

static int compare_doubles(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

/* The value below which `fraction` of the sorted values lie (nearest rank). */
static double quantile(const double* sorted, int n, double fraction) {
  int rank = (int)(fraction * n + 0.999999);
  if (rank < 1) rank = 1;
  return sorted[rank - 1];
}

struct key_run {
  int keys;
  const char* keysym;
  double quiet_ms;
  /* Pressed, unmeasured, after every `reset_every` keys: a clear key for a display that
   * takes only so many digits. */
  const char* reset_keysym;
  int reset_every;
};

/* Presses and releases `code`, waiting for the drawing each causes to settle. Returns when
 * the press's drawing settled, -1 when it drew nothing. */
static double press_and_release(struct xwatch* watch, Window win, KeyCode code, double quiet_ms) {
  Display* dpy = watch->dpy;
  XTestFakeKeyEvent(dpy, code, True, CurrentTime);
  const double pressed = now_ms();
  XFlush(dpy);
  const double done = xwatch_settle(watch, win, pressed, quiet_ms, pressed + 1000, 1);
  XTestFakeKeyEvent(dpy, code, False, CurrentTime);
  const double released = now_ms();
  XFlush(dpy);
  xwatch_settle(watch, win, released, quiet_ms, released + 1000, 0);
  return done < 0 ? -1 : done - pressed;
}

/* Types the keys into `win` and prints their latencies. */
static void type_keys(struct xwatch* watch, pid_t child, Window win, const struct key_run* run) {
  Display* dpy = watch->dpy;
  const KeyCode code = XKeysymToKeycode(dpy, XStringToKeysym(run->keysym));
  const KeyCode reset =
      run->reset_keysym ? XKeysymToKeycode(dpy, XStringToKeysym(run->reset_keysym)) : 0;
  if (!code || (run->reset_keysym && !reset)) {
    printf(" keys=0 key_error=no_keycode");
    return;
  }
  XSetInputFocus(dpy, win, RevertToParent, CurrentTime);
  XSync(dpy, False);
  /* Whatever taking the focus redraws is over before the first key. */
  xwatch_settle(watch, win, now_ms(), 200, now_ms() + 2000, 0);

  double* latency = calloc((size_t)run->keys, sizeof *latency);
  int drawn = 0;
  const double cpu_before = cpu_ms(child);
  double cpu_resets = 0;
  for (int i = 0; i < run->keys; ++i) {
    if (reset && i > 0 && i % run->reset_every == 0) {
      const double cpu_reset = cpu_ms(child);
      press_and_release(watch, win, reset, run->quiet_ms);
      cpu_resets += cpu_ms(child) - cpu_reset;
    }
    const double latency_ms = press_and_release(watch, win, code, run->quiet_ms);
    if (latency_ms >= 0) latency[drawn++] = latency_ms;
  }
  const double cpu_per_key = (cpu_ms(child) - cpu_before - cpu_resets) / run->keys;
  printf(" keys=%d", drawn);
  if (drawn > 0) {
    qsort(latency, (size_t)drawn, sizeof *latency, compare_doubles);
    printf(" key_med=%.3f key_p90=%.3f key_max=%.3f key_cpu_ms=%.3f key_all=",
           quantile(latency, drawn, 0.5), quantile(latency, drawn, 0.9), latency[drawn - 1],
           cpu_per_key);
    for (int i = 0; i < drawn; ++i) printf(i ? ",%.3f" : "%.3f", latency[i]);
  }
  free(latency);
}

static void usage(void) {
  fprintf(stderr,
          "usage: mapwait [-t TIMEOUT_S] [-s SETTLE_MS] [-q QUIET_MS] [-c X,Y]\n"
          "               [-k KEYS] [-K KEYSYM] [-r KEYSYM:EVERY] [-Q KEY_QUIET_MS]\n"
          "               -- COMMAND [ARG...]\n");
  exit(2);
}

int main(int argc, char** argv) {
  double timeout_s = 30, settle_ms = 1000, quiet_ms = 200;
  struct key_run keys = {.keys = 0, .keysym = "7", .quiet_ms = 50};
  static char reset_keysym[64];
  int click = 0, click_x = 0, click_y = 0, opt;
  while ((opt = getopt(argc, argv, "t:s:q:c:k:K:r:Q:")) != -1) {
    switch (opt) {
      case 't':
        timeout_s = atof(optarg);
        break;
      case 's':
        settle_ms = atof(optarg);
        break;
      case 'q':
        quiet_ms = atof(optarg);
        break;
      case 'c':
        if (sscanf(optarg, "%d,%d", &click_x, &click_y) != 2) usage();
        click = 1;
        break;
      case 'k':
        keys.keys = atoi(optarg);
        break;
      case 'K':
        keys.keysym = optarg;
        break;
      case 'r':
        if (sscanf(optarg, "%63[^:]:%d", reset_keysym, &keys.reset_every) != 2 ||
            keys.reset_every < 1) {
          usage();
        }
        keys.reset_keysym = reset_keysym;
        break;
      case 'Q':
        keys.quiet_ms = atof(optarg);
        break;
      default:
        usage();
    }
  }
  if (optind >= argc) usage();

  Display* dpy = XOpenDisplay(NULL);
  if (!dpy) {
    fprintf(stderr, "mapwait: cannot open display\n");
    return 1;
  }
  int xtest_event, xtest_error, xtest_major, xtest_minor;
  if ((click || keys.keys > 0) &&
      !XTestQueryExtension(dpy, &xtest_event, &xtest_error, &xtest_major, &xtest_minor)) {
    fprintf(stderr, "mapwait: the X server has no XTest extension\n");
    return 1;
  }
  struct xwatch watch;
  if (!xwatch_init(&watch, dpy)) {
    fprintf(stderr, "mapwait: the X server has no DAMAGE extension\n");
    return 1;
  }
  Window root = DefaultRootWindow(dpy);

  double t0 = now_ms();
  pid_t child = fork();
  if (child < 0) {
    perror("mapwait: fork");
    return 1;
  }
  if (child == 0) {
    close(ConnectionNumber(dpy));
    execvp(argv[optind], argv + optind);
    perror("mapwait: exec");
    _exit(127);
  }

  Window win = None;
  double t1;
  enum wait_result r = wait_for_map(&watch, child, t0 + timeout_s * 1e3, None, &win, &t1);
  double cpu_at_map = cpu_ms(child);
  if (r != MAPPED) {
    printf("status=%s\n", r == TIMED_OUT ? "timeout" : "exited");
    end_child(child);
    return 0;
  }
  const double painted = xwatch_settle(&watch, win, t1, quiet_ms, t1 + timeout_s * 1e3, 1);
  const double cpu_at_paint = cpu_ms(child);
  xwatch_run_until(&watch, t1 + settle_ms);
  long rss = vm_rss_kb(child);
  printf("status=ok map_ms=%.2f cpu_ms=%.2f", t1 - t0, cpu_at_map);
  print_since("paint_ms", painted, t0);
  printf(" paint_cpu_ms=%.2f rss_kb=%ld map_clock=%.6f", cpu_at_paint, rss, t1 / 1e3);

  if (click) {
    /* No window manager: the window stays where the program put it. */
    int wx, wy;
    Window unused;
    XTranslateCoordinates(dpy, win, root, 0, 0, &wx, &wy, &unused);
    XTestFakeMotionEvent(dpy, -1, wx + click_x, wy + click_y, CurrentTime);
    XSync(dpy, False);
    /* Let the program take the pointer's arrival first. */
    xwatch_run_until(&watch, now_ms() + 100);
    watch.mapped = None;
    double cpu_before = cpu_ms(child);
    double t2 = now_ms();
    XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    XFlush(dpy);
    Window second;
    double t3;
    r = wait_for_map(&watch, child, t2 + timeout_s * 1e3, win, &second, &t3);
    if (r == MAPPED) {
      const double click_cpu = cpu_ms(child) - cpu_before;
      const double second_painted =
          xwatch_settle(&watch, second, t3, quiet_ms, t3 + timeout_s * 1e3, 1);
      const double second_paint_cpu = cpu_ms(child) - cpu_before;
      xwatch_run_until(&watch, t3 + settle_ms);
      printf(" click_ms=%.2f click_cpu_ms=%.2f", t3 - t2, click_cpu);
      print_since("click_paint_ms", second_painted, t2);
      printf(" click_paint_cpu_ms=%.2f click_rss_kb=%ld", second_paint_cpu, vm_rss_kb(child));
      win = second;
    } else {
      printf(
          " click_ms=NA click_cpu_ms=NA click_paint_ms=NA click_paint_cpu_ms=NA"
          " click_rss_kb=NA");
      win = None;
    }
  }
  if (keys.keys > 0 && win != None) type_keys(&watch, child, win, &keys);
  printf("\n");
  fflush(stdout);
  end_child(child);
  XCloseDisplay(dpy);
  return 0;
}
