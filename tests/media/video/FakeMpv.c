/* A library named like libmpv that exports none of its functions: a player library that
   is found but cannot be used. */
int vexil_fake_mpv_marker = 1;
