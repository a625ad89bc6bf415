# Sourced by the test scripts: how many tests CTest runs at once.
# Most whole-game tests spend their time waiting on the game's own clock
# (the splash, a button's pause, the game over's picture), not on a core,
# so two tests to a core keep a small machine busy (on two cores the plain
# suite takes 111 s instead of 213 s); more crowd the tests that time the
# game against the wall clock. Beyond 16 the longest test alone sets the
# time.
test_jobs=$(($(nproc) * 2))
if [ "$test_jobs" -gt 16 ]; then
  test_jobs=16
fi
