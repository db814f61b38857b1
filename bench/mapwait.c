/*
 * mapwait - time a program from its start to its first top-level window map.
 *
 * Usage: mapwait [-t TIMEOUT_S] [-s SETTLE_MS] [-c X,Y] -- COMMAND [ARG...]
 *
 * Listens for SubstructureNotify on the root window before it forks, so the
 * MapNotify of the program's first top-level window cannot be missed. With
 * no window manager every top-level window is a child of the root window.
 * Times come from CLOCK_MONOTONIC, the start being taken just before fork().
 *
 * SETTLE_MS after the map it samples VmRSS of the program. With -c it then
 * clicks button 1 at client point (X, Y) of that window through XTest and
 * times the click to the next top-level map, and samples VmRSS again
 * SETTLE_MS later (giving up after TIMEOUT_S). Finally it ends the program (SIGTERM, then SIGKILL).
 *
 * Prints one line of key=value pairs on stdout:
 *   status=ok map_ms=.. cpu_ms=.. rss_kb=.. map_clock=..
 *             [click_ms=.. click_cpu_ms=.. click_rss_kb=..]
 * cpu_ms is the CPU time the program had used when its window was mapped,
 * click_cpu_ms the CPU time it used between the click and the second map.
 * map_clock is the map's CLOCK_MONOTONIC time in seconds, for lining the map
 * up with a profile recorded on that clock (perf record -k CLOCK_MONOTONIC).
 * status is "timeout" when no window came, "exited" when the program ended
 * first; click_ms is NA when the click mapped no window.
 */
#define _POSIX_C_SOURCE 200809L

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <dirent.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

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

/* Waits for the MapNotify of a top-level window other than `ignore`. Polls
 * the X socket, waking every 20 ms only to notice a dead child. */
static enum wait_result wait_for_map(Display* dpy, pid_t child, double deadline, Window ignore,
                                     Window* mapped, double* when) {
  struct pollfd pfd = {.fd = ConnectionNumber(dpy), .events = POLLIN};
  for (;;) {
    while (XPending(dpy)) {
      XEvent ev;
      XNextEvent(dpy, &ev);
      if (ev.type != MapNotify || ev.xmap.override_redirect || ev.xmap.window == ignore) continue;
      *when = now_ms();
      *mapped = ev.xmap.window;
      return MAPPED;
    }
    if (child_gone(child)) return CHILD_EXITED;
    double left = deadline - now_ms();
    if (left <= 0) return TIMED_OUT;
    poll(&pfd, 1, left < 20 ? (int)left + 1 : 20);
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

static void usage(void) {
  fprintf(stderr, "usage: mapwait [-t TIMEOUT_S] [-s SETTLE_MS] [-c X,Y] -- COMMAND [ARG...]\n");
  exit(2);
}

int main(int argc, char** argv) {
  double timeout_s = 30, settle_ms = 1000;
  int click = 0, click_x = 0, click_y = 0, opt;
  while ((opt = getopt(argc, argv, "t:s:c:")) != -1) {
    switch (opt) {
      case 't':
        timeout_s = atof(optarg);
        break;
      case 's':
        settle_ms = atof(optarg);
        break;
      case 'c':
        if (sscanf(optarg, "%d,%d", &click_x, &click_y) != 2) usage();
        click = 1;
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
  if (click && !XTestQueryExtension(dpy, &xtest_event, &xtest_error, &xtest_major, &xtest_minor)) {
    fprintf(stderr, "mapwait: the X server has no XTest extension\n");
    return 1;
  }
  Window root = DefaultRootWindow(dpy);
  XSelectInput(dpy, root, SubstructureNotifyMask);
  XSync(dpy, True);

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
  enum wait_result r = wait_for_map(dpy, child, t0 + timeout_s * 1e3, None, &win, &t1);
  double cpu_at_map = cpu_ms(child);
  if (r != MAPPED) {
    printf("status=%s\n", r == TIMED_OUT ? "timeout" : "exited");
    end_child(child);
    return 0;
  }
  sleep_ms(settle_ms);
  long rss = vm_rss_kb(child);
  printf("status=ok map_ms=%.2f cpu_ms=%.2f rss_kb=%ld map_clock=%.6f", t1 - t0, cpu_at_map, rss,
         t1 / 1e3);

  if (click) {
    /* No window manager: the window stays where the program put it. */
    int wx, wy;
    Window unused;
    XTranslateCoordinates(dpy, win, root, 0, 0, &wx, &wy, &unused);
    XTestFakeMotionEvent(dpy, -1, wx + click_x, wy + click_y, CurrentTime);
    XSync(dpy, False);
    sleep_ms(100); /* let the program take the pointer's arrival first */
    XSync(dpy, True);
    double cpu_before = cpu_ms(child);
    double t2 = now_ms();
    XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    XFlush(dpy);
    Window second;
    double t3;
    r = wait_for_map(dpy, child, t2 + timeout_s * 1e3, win, &second, &t3);
    if (r == MAPPED) {
      double click_cpu = cpu_ms(child) - cpu_before;
      sleep_ms(settle_ms);
      printf(" click_ms=%.2f click_cpu_ms=%.2f click_rss_kb=%ld", t3 - t2, click_cpu,
             vm_rss_kb(child));
    } else {
      printf(" click_ms=NA click_cpu_ms=NA click_rss_kb=NA");
    }
  }
  printf("\n");
  fflush(stdout);
  end_child(child);
  XCloseDisplay(dpy);
  return 0;
}
