#include <gtest/gtest.h>

#include "domain/json/json_fields.hpp"
#include "domain/staffing/appointment_seat.hpp"
#include "domain/staffing/seat_request.hpp"
#include "domain/staffing/transfer_pricing.hpp"

namespace pelora::domain {
namespace {

TEST(StaffingJson, SeatsAndParts) {
  StaffingSeat s{"bearer", {StaffEmployment::Fest}, {}};
  EXPECT_EQ(json::to_text(s), R"({"activity_id":"bearer","employments":["fest"]})");
  auto back = json::from_text<StaffingSeat>(json::to_text(s));
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->parts.empty());
  EXPECT_EQ(SeatNeed::from_staffing_seat(*back).parts, std::vector<SeatPart>{SeatPart{}});

  std::vector<SeatPart> parts{SeatPart{}, SeatPart{SeatPartAt{"10:00", 30}}, SeatPart{SeatPartAfterAppointment{15}}};
  EXPECT_EQ(json::to_text(parts),
            R"([{"kind":"appointment"},{"kind":"at","at":"10:00","minutes":30},{"kind":"after_appointment","minutes":15}])");
  EXPECT_EQ(*json::from_text<std::vector<SeatPart>>(json::to_text(parts)), parts);
  EXPECT_FALSE(json::from_text<SeatPart>(R"({"kind":"later"})"));

  AppointmentSeat seat;
  seat.id = 4;
  seat.activity_ids = {"bearer"};
  seat.employments = {StaffEmployment::Reserve};
  seat.parts = {SeatPart{}};
  seat.staff_id = "Ben";
  seat.origin = SeatOrigin::Hand;
  seat.status = SeatStatus::ByHand;
  EXPECT_EQ(json::to_text(seat), R"({"id":4,"activity_ids":["bearer"],"employments":["reserve"],)"
                                 R"("parts":[{"kind":"appointment"}],"staff_id":"Ben","origin":"hand","status":"by_hand"})");
  FlowSeats flow{{seat}, 2, true, false, 5, "2025-03-10T10:00"};
  EXPECT_EQ(*json::from_text<FlowSeats>(json::to_text(flow)), flow);

  StaffShiftPlan plan{{{{1, 2}, "08:00", "24:00"}}, {{make_date(2025, 3, 1), make_date(2025, 3, 9)}}, {"nacht"}};
  EXPECT_EQ(*json::from_text<StaffShiftPlan>(json::to_text(plan)), plan);
}

TEST(StaffingJson, PricingRecords) {
  EXPECT_EQ(json::to_text(TransferPricing{}), "{}");
  TransferPricing t{"p1", {{"loc", 3000}}, {{10, 5000}}, 150, std::nullopt};
  EXPECT_EQ(json::to_text(t), R"({"product_id":"p1","places":[{"location_id":"loc","price_cents":3000}],)"
                              R"("zones":[{"up_to_km":10,"price_cents":5000}],"per_km_cents":150})");
  EXPECT_EQ(*json::from_text<TransferPricing>(json::to_text(t)), t);
  PayerPrice p{"p1", std::nullopt, 9000};
  EXPECT_EQ(json::to_text(p), R"({"payer_id":"p1","funeral_kind":null,"price_cents":9000})");
  EXPECT_EQ(*json::from_text<PayerPrice>(R"({"payer_id":"p1","funeral_kind":"erd","price_cents":8000})"),
            (PayerPrice{"p1", "erd", 8000}));
}

}  // namespace
}  // namespace pelora::domain
