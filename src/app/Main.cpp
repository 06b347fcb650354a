// The program entry of kessa2.
#include "app/Startup.h"
#include "platform/System.h"

int main(int argc, char** argv) {
  if (!plat::Init(plat::Backend::Real)) return 1;
  RunGame(argc, argv);
  return 0;
}
