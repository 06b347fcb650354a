// The program entry of kessa2.
#include "app/Startup.h"
#include "platform/Backend.h"
#include "platform/System.h"

int main(int argc, char** argv) {
  if (!plat::Init(plat::RealBackend())) return 1;
  RunGame(argc, argv);
  return 0;
}
