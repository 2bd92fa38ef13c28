/* Example: line following. Left wheel on motor 1, right wheel on motor 2
 * (mounted the other way round), gray sensors on ports 1 to 5. */
#include "GoLine.h"
#include "vantrel.h"

void user_main()
{
    patr_init(100, -100, 1, 2, 1, 2, 3, 4, 5);
    patr_environmental_acquiment();
}
