/*
 * Checks that the null controller opens and closes a connection without complaint, yet answers a
 * stop or start of any listed tablet service with the Windows "not installed" error. Off Windows,
 * it also checks that whole stop and start requests absorb those errors.
 */
#include "null_service_controller.h"
#include "tablet_services.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;

TEST(NullServiceController, ConnectsAndFindsNoServiceInstalled) {
  TNullServiceController Controller;
  EXPECT_NO_THROW(Controller.Connect());
  for (const char* Name : TabletServiceNames) {
    SCOPED_TRACE(Name);
    for (const bool Stopping : {true, false}) {
      try {
        if (Stopping)
          Controller.Stop(Name);
        else
          Controller.Start(Name);
        // Reached only when the request returned normally, which would mean the service exists.
        ADD_FAILURE() << "a service was found";
      } catch (const std::system_error& Error) {
        EXPECT_EQ(Error.code().value(), 1060);
        // Categories compare by address, so the same number from another category would be a
        // different error.
        EXPECT_EQ(&Error.code().category(), &WindowsErrorCategory());
        EXPECT_THAT(Error.what(), HasSubstr(Name));
        EXPECT_THAT(Error.what(), HasSubstr("The specified service does not exist as an installed service."));
      }
    }
  }
  EXPECT_NO_THROW(Controller.Disconnect());
}

#ifndef _WIN32
// Off Windows the system's controller is the null one: both requests run their
// course without any visible effect.
TEST(NullServiceController, IsTheSystemControllerHereAndBothRequestsComplete) {
  EXPECT_NE(dynamic_cast<TNullServiceController*>(CreateSystemServiceController().get()), nullptr);
  EXPECT_NO_THROW(StopTabletServices());
  EXPECT_NO_THROW(StartTabletServices());
}
#endif
