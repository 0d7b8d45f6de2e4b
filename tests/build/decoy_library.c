/* Stands in for a system library in the folder a program is started from. Loading it breaks the
 * program: its symbols are missing, and should the loader get as far as running it, it ends the
 * program at once with a status no real run gives. */
#include <unistd.h>

__attribute__((constructor)) static void end_the_program(void) { _exit(86); }
