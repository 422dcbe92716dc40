#include "app/Launch.h"

int main()
{
    return 0;
}
