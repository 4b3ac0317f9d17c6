// kfhost: the stand-in host program.
#include <cstdio>

int main()
{
    std::puts("kfhost: nothing to do yet");
    return 0;
}
